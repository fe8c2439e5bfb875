/*
 * Measures how long sounds last on a source with a clip of one second, with pitch, looping, pauses
 * and deactivation in play. Most tests need no audio device: the source reports whether it plays,
 * and the time is taken from the real clock. Two others check the levels of mixer groups and the
 * voices of an opened device.
 */
#include "engine/audio/sound_source.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/sound_system.h"
#include "engine/core/run_state.h"
#include "engine/data/resources.h"
#include "support/engine_test.h"

namespace corvane {
namespace {

class Sounds : public EngineTest {
protected:
    /// Its clip lasts one second.
    Ref<SoundSource> source =
        spawn("components: {SoundSource: {clip: {layers: [{length: 1}]}, group: Audio/Effects}}")->find<SoundSource>();

    // Uses real time, which goes on at a time scale of 0. The limit keeps a sound that never ends
    // from hanging the test.
    float secondsUntilSilent() {
        const float start = Time::realNow();
        runUntil([&] { return !source->isPlaying(); }, 5);
        return Time::realNow() - start;
    }
};

TEST_F(Sounds, AClipLastsItsLengthOverItsPitchWhateverTheTimeScale) {
    Time::setScale(0);
    source->play();
    EXPECT_NEAR(secondsUntilSilent(), 1, 0.04);

    source->pitch = 2;
    source->mute = true;
    source->play();
    runFrames(5);
    // Playing again starts from the beginning, so the full 1 / 2 = 0.5 seconds remain despite the
    // frames before. Muting does not shorten it.
    source->play();
    EXPECT_NEAR(secondsUntilSilent(), 0.5, 0.04);
}

TEST_F(Sounds, ALoopFinishesItsRoundWhenLoopingIsSwitchedOff) {
    source->loop = true;
    source->play();
    // Three rounds and 0.3 seconds into the fourth, which leaves 0.7 to finish.
    runSeconds(3.3f);
    source->loop = false;
    EXPECT_NEAR(secondsUntilSilent(), 0.7, 0.04);
}

TEST_F(Sounds, OneShotsNeverLoopAndSurviveARestartButNotAStop) {
    // Leaves the source without a clip of its own, so that only the one-shot can be heard and
    // play() has nothing to add.
    const AssetRef<SoundClip> clip = std::exchange(source->clip, nullptr);
    source->loop = true;
    source->playOneShot(clip);
    source->play();
    EXPECT_NEAR(secondsUntilSilent(), 1, 0.04);

    source->playOneShot(clip);
    source->stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Sounds, ASourceThatIsSwitchedOffIsSilent) {
    source->play();
    source->object().setActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->play();
    EXPECT_FALSE(source->isPlaying());

    source->playOnEnable = true;
    source->object().setActive(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(Sounds, TheGlobalPauseHoldsASoundWhereItIs) {
    source->play();
    runSeconds(0.4f);
    Audio::setPaused(true);
    runSeconds(3);
    Audio::setPaused(false);
    // 0.4 seconds were played before the pause, and its 3 seconds do not count.
    EXPECT_NEAR(secondsUntilSilent(), 0.6, 0.04);
}

TEST_F(Sounds, AGroupAddsUpTheLevelsItFollows) {
    const AssetRef<Mixer> mixer = Resources::load<Mixer>("Audio/Mixer");
    mixer->setLevel("GlobalVolume", -5);
    mixer->setLevel("SfxVolume", -15);
    mixer->setLevel("MsxVolume", -75);

    // The levels are decibels and add up: -5 and -15 make -20, a gain of 0.1. For music the sum of
    // -80 counts as full silence, exactly 0.
    EXPECT_NEAR(source->group->gain(), 0.1, 1e-5);
    EXPECT_EQ(Resources::load<MixerGroup>("Audio/Music")->gain(), 0);
    EXPECT_THROW(mixer->setLevel("Loudness", 0), std::out_of_range);
}

TEST_F(Sounds, ADeviceSoundsALoopUntilItsSourceIsDestroyed) {
    // Has to be set before the device opens. The null driver plays to nowhere, so no sound
    // hardware is needed.
    setenv("ALSOFT_DRIVERS", "null", 1);
    ASSERT_TRUE(Audio::openDevice());
    const auto comesToSound = [&](int count) {
        return runUntil(
            [&] {
                // The device works in real time, so each try gives it a few milliseconds to catch
                // up.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return runState<SoundSystem>().device()->soundingCount() == count;
            },
            60);
    };

    source->loop = true;
    source->play();
    EXPECT_TRUE(comesToSound(1));
    destroy(source->object());
    EXPECT_TRUE(comesToSound(0));
}

}  // namespace
}  // namespace corvane
