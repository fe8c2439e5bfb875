/*
 * Exercises the game's sound from the manager down to the sources. A SoundIds value leads to a row
 * of SoundConfig, which holds the clips and a pool of sources, and tests look at which sources of
 * the pool play, and with what volume, pitch and mute. Further tests spawn the components that
 * start sounds from scenes, sliders, popups, animation events and distance to the hero. The
 * switches for effects and music live in the hub, so changes made there must reach the sources and
 * the panel.
 */
#include "engine/ui/slider.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/hearing.h"
#include "shell/audio/options_panel_audio_sliders_handler.h"
#include "shell/audio/sound_config.h"
#include "shell/audio/sound_triggers.h"
#include "shell/shell_test.h"
#include "support/fight_test.h"

namespace corvane {
namespace {

using enum SoundIds;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class GameAudio : public ShellTest {
protected:
    GameAudio() {
        addManagers({"GameData", "SoundConfig", "AudioManager"});
        runFrames();
    }

    static AudioManager& audio() { return *AudioManager::Instance(); }
    // The id needs a row, as the result of getSpecs is dereferenced unchecked; at() throws for an
    // index outside the pool.
    static SoundSource& source(SoundIds id, int index) { return *SoundConfig::getSpecs(id)->sources.at(index); }
    static float level(std::string_view parameter) { return Resources::load<Mixer>("Audio/Mixer")->level(parameter); }

    /// Which of the row's sources are playing.
    static std::vector<int> playing(SoundIds id) {
        std::vector<int> indices;
        // The row's poolSize sets the range, not the number of sources it has. Asking about a row
        // whose sources were cleared would make at() throw.
        for (int i = 0; i < SoundConfig::getSpecs(id)->poolSize; ++i) {
            if (source(id, i).isPlaying()) indices.push_back(i);
        }
        return indices;
    }
};

TEST_F(GameAudio, EveryIdInUseHasASoundOfItsOwn) {
    std::set<const SoundClip*> clips;
    for (const SoundIds id : enumValues<SoundIds>()) {
        // These ids have no sound to play and would fail the check that one source starts.
        if (id == SOUND_NONE || enumName(id).starts_with("REMOVED_")) continue;
        audio().playSound(id);
        ASSERT_EQ(playing(id).size(), 1u) << enumName(id);
        // The set holds clip addresses, so two ids that share their first clip would count once
        // and bring the total below the expected number.
        clips.insert(SoundConfig::getSpecs(id)->sounds.front().get());
    }
    EXPECT_EQ(clips.size(), 164u);
    EXPECT_FALSE(wasLogged("doesn't use AudioMixer"));
    // Pins the number behind one id, so that a shift in the numbering is noticed.
    EXPECT_EQ(static_cast<int>(SOUND_INGAME_HEALTH_PICKUP), 193);
}

TEST_F(GameAudio, EachPlanetsCombatLoopFitsOverItsCalmOne) {
    for (const std::string planet : {"Desert", "Jungle", "Ice", "Lava", "Base"}) {
        const auto calm = Resources::load<SoundClip>("Music/" + planet + "Calm");
        const auto combat = Resources::load<SoundClip>("Music/" + planet + "Combat");
        // The lengths are compared exactly. Two loops started together stay in step only if they
        // are equally long; even a small difference would add up with each repeat.
        EXPECT_EQ(calm->length(), combat->length()) << planet;
    }
}

TEST_F(GameAudio, PlaysTakeTheRowsSourcesInTurnAndLeaveTheGamesLuckAlone) {
    // This is a copy of the game's generator. If choosing a pitch drew from the shared one, the
    // two would no longer give the same next number at the end.
    RandomGenerator luck = Random::generator();
    audio().playSound(SOUND_PLAYER_SHOTGUN);
    // The turn moves on before a source is picked, so the first play of a fresh pool uses index 1
    // and the second index 2. The first goes on sounding meanwhile.
    EXPECT_THAT(playing(SOUND_PLAYER_SHOTGUN), ElementsAre(1));
    audio().playSound(SOUND_PLAYER_SHOTGUN);
    EXPECT_THAT(playing(SOUND_PLAYER_SHOTGUN), ElementsAre(1, 2));
    EXPECT_NE(source(SOUND_PLAYER_SHOTGUN, 1).pitch, source(SOUND_PLAYER_SHOTGUN, 2).pitch);
    EXPECT_NEAR(source(SOUND_PLAYER_SHOTGUN, 1).pitch, 1, 0.04);
    EXPECT_EQ(Random::generator().next(), luck.next());

    audio().stopSound(SOUND_PLAYER_SHOTGUN);
    EXPECT_THAT(playing(SOUND_PLAYER_SHOTGUN), IsEmpty());
}

TEST_F(GameAudio, AnIdWithoutARowClipOrSourceIsSkippedWithoutAnError) {
    audio().playSound(SOUND_NONE);
    audio().stopSoundLoop(SOUND_NONE);
    audio().playSound(REMOVED_SOUND_ROBO_BUDDY);
    // The row keeps its sources but loses its clips, which is why its pool can still be examined
    // at the end. The explosion's row below loses its sources instead.
    SoundConfig::getSpecs(SOUND_BUTTONS)->sounds.clear();
    audio().playMusic(SOUND_BUTTONS);
    audio().playSound(SOUND_BUTTONS);
    SoundConfig::getSpecs(SOUND_EXPLOSION)->sources.clear();
    audio().playSound(SOUND_EXPLOSION);
    EXPECT_THAT(takeErrors(), IsEmpty());
    EXPECT_THAT(playing(SOUND_BUTTONS), IsEmpty());
}

TEST_F(GameAudio, ALoopThatHasEndedDoesNotMakeLaterOneShotsLoop) {
    // A loop can end in two ways, by a stop or by a scene load, and both must clear the loop
    // setting of the source.
    const std::function<void()> endings[] = {[] { audio().stopSoundLoop(SOUND_EXP_LOOP); }, [this] { loadScene(""); }};
    for (const auto& end : endings) {
        audio().playSoundLoop(SOUND_EXP_LOOP);
        // Six seconds later the sound still plays, and a one-shot of this id is over within one,
        // as the end of the pass shows. So it really loops.
        runSeconds(6);
        EXPECT_EQ(playing(SOUND_EXP_LOOP).size(), 1u);
        end();
        EXPECT_THAT(playing(SOUND_EXP_LOOP), IsEmpty());

        // Sources are taken in turn, so a single play might land on one that never looped; three
        // get further round the pool.
        for (int i = 0; i < 3; ++i) audio().playSound(SOUND_EXP_LOOP);
        runSeconds(1);
        EXPECT_THAT(playing(SOUND_EXP_LOOP), IsEmpty());
    }
}

TEST_F(GameAudio, VolumeFallsWithDistanceUnlessAnAttenuationIsGiven) {
    EXPECT_FLOAT_EQ(hearing::volumeAt(100, 2, 20), 0.975f);
    EXPECT_FLOAT_EQ(hearing::volumeAt(900, 2, 20), 0.013f);

    // With a target, an attenuation of 0.5 gives a volume of 0.65. Without a target the sound
    // still plays, at full volume.
    audio().playSoundAttenuated(SOUND_EXPLOSION, SceneObject::create("Target"), 0.5f);
    audio().playSoundAttenuated(SOUND_EXPLOSION, nullptr, 0.5f);
    EXPECT_FLOAT_EQ(source(SOUND_EXPLOSION, 1).volume, 0.65f);
    EXPECT_FLOAT_EQ(source(SOUND_EXPLOSION, 2).volume, 1);
}

TEST_F(GameAudio, EachSwitchMutesItsOwnKindAndASceneLoadSparesTheMusic) {
    audio().playSound(SOUND_EXPLOSION);
    audio().playMusic(MUSIC_VICTORY_JINGLE);
    hub().setSoundOptions(false, true);
    // A sound started while effects are off still takes a source and runs muted, so switching them
    // on again makes it audible at once.
    audio().playSound(SOUND_EXPLOSION);
    EXPECT_TRUE(source(SOUND_EXPLOSION, 1).mute);
    EXPECT_TRUE(source(SOUND_EXPLOSION, 2).mute);
    EXPECT_FALSE(source(MUSIC_VICTORY_JINGLE, 0).mute);

    hub().setSoundOptions(true, false);
    EXPECT_FALSE(source(SOUND_EXPLOSION, 1).mute);
    EXPECT_TRUE(source(MUSIC_VICTORY_JINGLE, 0).mute);

    loadScene("");
    EXPECT_THAT(playing(SOUND_EXPLOSION), IsEmpty());
    // Music that is muted still counts as playing: the scene load must stop the effects but leave
    // this source running.
    EXPECT_THAT(playing(MUSIC_VICTORY_JINGLE), ElementsAre(0));
}

TEST_F(GameAudio, SceneMusicWaitsFadesInAndEndsWithItsScene) {
    loadScene("- {from: Prefabs/Sounds/MenuMusic, PlayMusic: {delay: 1}}");
    runSeconds(0.9f);
    const Ref<SoundSource> music = SceneObject::findByName("Music")->find<SoundSource>();
    EXPECT_FALSE(music->isPlaying());
    // Now 1.5 seconds have passed, half a second after the delay ended, and the volume is about
    // halfway up.
    runSeconds(0.6f);
    EXPECT_TRUE(music->isPlaying() && music->loop);
    EXPECT_NEAR(music->volume, 0.5, 0.07);

    loadScene("");
    // The reference turns false once its object is destroyed, so the music must have gone with the
    // scene and not just fallen silent.
    EXPECT_FALSE(music);
}

TEST_F(GameAudio, TheSettingsPanelEditsVolumesAndSwitches) {
    EXPECT_NEAR(level("MsxVolume"), -4.5, 1e-4);
    EXPECT_NEAR(level("SfxVolume"), -3, 1e-4);
    loadScene(R"(
      - name: Panel
        OptionsPanelAudioSlidersHandler:
          {MsxSlider: ./Msx, SfxSlider: ./Sfx, AudioMixer: Audio/Mixer, MsxMuteImage: ./MsxOff, SfxMuteImage: ./SfxOff}
        children:
          - {name: Msx, Slider: {onChanged: [{target: .., call: OptionsPanelAudioSlidersHandler.onMsxSliderChanged}]}}
          - {name: Sfx, Slider: {onChanged: [{target: .., call: OptionsPanelAudioSlidersHandler.onSfxSliderChanged}]}}
          - {name: MsxOff}
          - {name: SfxOff})");
    const auto slide = [](const char* name, float value) {
        SceneObject::findByName(name)->find<Slider>()->setValue(value);
    };
    runFrames();
    // Setting the sliders to the stored volumes as the panel opens must not count as a move by the
    // player, which would fire the sample shot.
    EXPECT_THAT(playing(SOUND_PLAYER_WEAPON), IsEmpty());

    runSeconds(1);
    slide("Msx", 0.01f);
    slide("Sfx", 0.6f);
    // Two moves of the effects slider in a row give one sample shot, not two, and the later value,
    // 0.5, is the one that the mixer and the hub keep.
    slide("Sfx", 0.5f);
    EXPECT_NEAR(level("MsxVolume"), -79.2, 1e-4);
    EXPECT_EQ(level("SfxVolume"), -10);
    EXPECT_EQ(hub().GetSfxVolume(), 0.5f);
    EXPECT_THAT(playing(SOUND_PLAYER_WEAPON), ElementsAre(1));

    findAny<OptionsPanelAudioSlidersHandler>()->toggleMusic();
    EXPECT_TRUE(hub().isSoundEnabled() && !hub().isMusicEnabled());
    // Here findByName passes over objects that are switched off. SfxOff remains in the scene and
    // turns up again below, once effects are off.
    EXPECT_TRUE(SceneObject::findByName("MsxOff"));
    EXPECT_FALSE(SceneObject::findByName("SfxOff"));

    // The menu's quick settings flip the same switches while the panel lives on.
    hub().setSoundOptions(false, true);
    // The panel isn't told of the change; it has a few frames to notice the hub's new state
    // itself.
    runFrames();
    EXPECT_TRUE(SceneObject::findByName("SfxOff"));
    EXPECT_FALSE(SceneObject::findByName("MsxOff"));
}

TEST_F(GameAudio, ShowingHidingAndClickingSound) {
    // EnableSoundId adds a sound to the usual one for showing and doesn't replace it, so both are
    // expected below.
    const Ref<SceneObject> popup = spawn(R"(
        EnableDisableSoundPlayer: {EnableDisableSoundConfig: Audio/PopupSounds, EnableSoundId: SOUND_LEVEL_UP}
        ButtonSound: {})");
    popup->find<ButtonSound>()->playSound();
    EXPECT_THAT(playing(SOUND_POPUP_DISABLE), IsEmpty());
    // The closing sound plays from the manager's pool, so it goes on although the popup itself is
    // now off.
    popup->setActive(false);
    for (const SoundIds id : {SOUND_POPUP_ENABLE, SOUND_LEVEL_UP, SOUND_BUTTONS, SOUND_POPUP_DISABLE})
        EXPECT_EQ(playing(id).size(), 1u) << enumName(id);
}

TEST_F(GameAudio, AnimationEventsPlayIdsAndStartAndStopSources) {
    // One event may match several rows, and "Fire" matches three. The first names both a source
    // and an id, and the source wins, so the id stays silent. The second plays its id. The third
    // is muted and plays nothing.
    const Ref<SceneObject> boss = spawn(R"(
        SoundSource: {clip: Sounds/FinalBoss/Laser, loop: true}
        AnimationEventToSoundMapper:
          SoundEvents:
            - {AnimationEventName: Fire, AudioSourceToPlay: ., SoundIdToPlay: SOUND_WARP_IN}
            - {AnimationEventName: Fire, SoundIdToPlay: SOUND_EXPLOSION}
            - {AnimationEventName: Fire, SoundIdToPlay: SOUND_WARP_IN, Mute: true}
            - {AnimationEventName: Cease, AudioSourceToPlay: ., StopInsteadOfPlaying: true})");
    boss->callMethod("SoundAnimationEvent", "Fire");
    EXPECT_TRUE(boss->find<SoundSource>()->isPlaying());
    EXPECT_THAT(playing(SOUND_EXPLOSION), ElementsAre(1));
    EXPECT_THAT(playing(SOUND_WARP_IN), IsEmpty());

    boss->callMethod("SoundAnimationEvent", "Cease");
    EXPECT_FALSE(boss->find<SoundSource>()->isPlaying());
}

TEST_F(GameAudio, AHumFollowsTheEffectsSwitchWithinASecond) {
    const Ref<SoundSource> hum = spawn("from: Prefabs/Sounds/Hum")->find<SoundSource>();
    for (const bool on : {false, true}) {
        // Checks the state before each switch. The hum plays as the pass for false begins, and is
        // silent as the pass for true begins, so each pass sees a real change.
        EXPECT_NE(hum->isPlaying(), on);
        hub().setSoundOptions(on, true);
        runSeconds(1.1f);
        EXPECT_EQ(hum->isPlaying(), on);
    }
}

using SoundNearTheHero = FightTest;

TEST_F(SoundNearTheHero, AHumEasesTowardsItsLoudnessAndIsCutAtOnceWithTheEffects) {
    level->gameRunning = true;
    const Ref<SceneObject> hum = spawn("{from: Prefabs/Sounds/Hum, at: [104, 0, 0]}");
    const Ref<SceneObject> pointless = spawn(
        "{from: Prefabs/Sounds/Hum, at: [104, 0, 0], ChangeAudioSourceVolumeOnPlayerDistance: {VolumeRangeMax: 0}}");
    runFrames();
    SoundSource& source = *hum->find<SoundSource>();
    // The first frame covers only the target times the frame's length: at a sixtieth of a second
    // that is 0.6 / 60 = 0.01. Eight seconds later the volume has come close to the full 0.6.
    EXPECT_NEAR(source.volume, 0.6f * Time::delta(), 1e-4);
    runSeconds(8);
    EXPECT_NEAR(source.volume, 0.6f, 0.01);
    // Without a range there is nothing to hear, rather than a volume that is no number.
    EXPECT_EQ(pointless->find<SoundSource>()->volume, 0);

    hub().setSoundOptions(false, true);
    // Switching off takes effect without the slow easing, so no fading hum is left behind.
    runFrames();
    EXPECT_EQ(source.volume, 0);
}

TEST_F(GameAudio, TheLogOfUsedSoundsGrowsAcrossRuns) {
    for (const SoundIds id : {SOUND_EXPLOSION, SOUND_WARP_IN, SOUND_EXPLOSION}) {
        restartEngine();
        addManagers({"GameData", "SoundConfig"});
        // The manager is spawned by hand, and left out of the list above, because logging has to
        // be set on it. Each pass plays one sound in a run of its own; the third repeats the first
        // and must add no line, so the names of earlier runs have to be known again.
        spawn("{from: Prefabs/Managers/AudioManager, AudioManager: {SoundLogging: true}}");
        audio().playSound(id);
    }
    EXPECT_EQ(folder.read("SoundsUsedList.txt"), "SOUND_EXPLOSION\nSOUND_WARP_IN\n");
}

}  // namespace
}  // namespace corvane
