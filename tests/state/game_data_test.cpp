/*
 * Checks the hub's general duties: living through scene changes, keeping the game clock, fading
 * the volume, and handling the back key, the window stack and remote values. The clock tests move
 * the device's clock with WallClock::jump and then see whether the game's time went along. Remote
 * values are passed to relaunch, so a test that needs them relaunches before it looks at the hub.
 */
#include "backend/backend_operator.h"
#include "backend/client/social_sdk.h"
#include "engine/audio/mixer.h"
#include "engine/ui/sprite.h"
#include "shell/social/social_network_manager.h"
#include "state/config/color_config.h"
#include "state/utils.h"
#include "support/game_test.h"

namespace corvane {
namespace {

using testing::Contains;
using testing::HasSubstr;

using Hub = GameTest;
using Clock = ServiceTest;

TEST_F(Hub, OutlivesScenesAndLaterCopies) {
    const Ref<GameData> first = hub();
    hub().addCoins(5, "test");
    // The scene brings a second hub of its own; the first one has to win, with its coins, and the
    // newcomer has to go.
    loadScene("- {name: Second, from: Prefabs/Managers/GameData}");
    runFrames();

    EXPECT_EQ(GameData::Instance(), first);
    EXPECT_EQ(hub().getCoins(), 5);
    EXPECT_FALSE(SceneObject::findByName("Second"));
}

TEST_F(Hub, LeavesErrorsAndSceneChangesAsBreadcrumbs) {
    runFrames(5);
    Log::error("boom", "at X");
    takeErrors();
    loadScene("- name: Empty");

    EXPECT_THAT(journal("crash-reports", "log"), Contains(HasSubstr("boom S.TRACE: at X")));
    EXPECT_THAT(journal("crash-reports", "log"), Contains(HasSubstr("Transition from  to Test")));
}

TEST_F(Hub, ContentIsComplete) {
    for (const ColorIds id : enumValues<ColorIds>()) EXPECT_TRUE(ColorConfig::getSpecs(id)) << enumName(id);
    // The highest rank has icons too, so the loop includes it.
    for (int rank = 0; rank <= hub().getPlayerMaxRankLevel(); ++rank) {
        EXPECT_TRUE(Resources::load<Sprite>(hub().getPlayerRankIconPath(rank)));
        EXPECT_TRUE(Resources::load<Sprite>(hub().getPlayerRankSmallIconPath(rank)));
    }
    EXPECT_THAT(hub().getPlayerNames(), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Not(Contains(""))));
    EXPECT_EQ(hub().PlayerClassesAndSkills.size(), 3u);

    for (float index = 0; index < 100; ++index) {
        // Each curve is turned into a whole number before adding, so the sum compares counts of
        // enemies with the limit.
        const int wave = toInt(hub().smallEnemiesPerWaveCurve.evaluate(index)) +
                         toInt(hub().largeEnemiesPerWaveCurve.evaluate(index));
        EXPECT_LE(wave, hub().enemiesLimitCurve.evaluate(index)) << "a wave above the limit never comes";
    }
}

TEST_F(Hub, WithoutABackendTheClockIsSetOnceAndThenStandsStill) {
    relaunch(R"({"KVEL": {"ProfileSyncEnabled": "false"}})");
    runSeconds(1);
    const std::int64_t seed = Utils::getSystemTimestamp();
    EXPECT_GT(seed, 0);
    EXPECT_LE(seed, WallClock::now()) << "set from the device's clock, which the client answers with";
    // An hour passes on the device, yet the clock of the game keeps its first value.
    WallClock::jump(3600);
    runSeconds(1);
    EXPECT_EQ(Utils::getSystemTimestamp(), seed);

    // The difference is taken off the system time, so 600 puts the player ten minutes behind.
    profile().playerTimeDiff = 600;
    EXPECT_EQ(Utils::getPlayerTimestamp(), seed - 600);
}

TEST_F(Hub, TheLocalTimeSwitchReadsTheDeviceClockAndLeavesTheGameClockAsItWas) {
    relaunch(R"({"KVEL": {"ProfileSyncEnabled": "false"}})");
    const std::int64_t standing = Utils::getSystemTimestamp();
    WallClock::jump(3600);
    hub().getLocalTime = true;
    EXPECT_EQ(Utils::getSystemTimestamp(), Utils::getLocalTimestamp());
    EXPECT_NE(Utils::getLocalTimestamp(), standing);

    hub().getLocalTime = false;
    EXPECT_EQ(Utils::getSystemTimestamp(), standing);
}

TEST_F(Clock, TheFirstReadingIsTakenOnceARun) {
    runSeconds(1.5f);
    const Utils::FirstReading first = Utils::initializeSystemTime(false);
    EXPECT_EQ(first._kvelInitialTimestamp, Utils::getLocalTimestamp()) << "the device's clock without a backend";
    // 1.5 seconds into the run, the reading notes 1.
    EXPECT_EQ(first._kvelInitialLocalTime, 1);

    WallClock::jump(600);
    runSeconds(1);
    // Neither the other argument nor the time passed since leads to a new reading.
    const Utils::FirstReading second = Utils::initializeSystemTime(true);
    EXPECT_EQ(second._kvelInitialTimestamp, first._kvelInitialTimestamp);
    EXPECT_EQ(second._kvelInitialLocalTime, first._kvelInitialLocalTime);
}

TEST_F(Clock, AReadingOfZeroSetsNothingAndTheNextReadingSetsIt) {
    // The device starts 5 seconds before 1970, which is answered with 0, and 0 counts as not yet
    // set. After a jump of 10 the clock reads 5 and is set; the next jump would make it 15, but 5
    // stays.
    options.clock = -5;
    restartEngine();
    EXPECT_EQ(Utils::getSystemTimestamp(), 0) << "the client answers no time before 1970";
    WallClock::jump(10);
    EXPECT_EQ(Utils::getSystemTimestamp(), 5);
    WallClock::jump(10);
    EXPECT_EQ(Utils::getSystemTimestamp(), 5);
}

TEST_F(Hub, TheClockFollowsTheBackendAndStandsStillWithoutIt) {
    operateBackend("clock-offset 5000");
    SocialNetworkManager::RaiseInitializationEvent();
    ASSERT_TRUE(runUntil(&SocialSDK::IsTimeActual));
    const std::int64_t connected = Utils::getSystemTimestamp();
    // The two clocks are read one after the other, so a second may pass between them.
    EXPECT_NEAR(connected - WallClock::now(), 5000, 1);

    operateBackend("offline");
    ASSERT_TRUE(runUntil([] { return SocialSDK::Instance()->ConnectionState() < EConnectionState::Connected; }));
    WallClock::jump(600);
    // A clock that followed the device would be off by 600, far outside the 20 seconds allowed for
    // the wait above.
    EXPECT_NEAR(Utils::getSystemTimestamp() - connected, 0, 20);
}

TEST_F(Hub, TheTutorialEndsWithTheStartingGearButWithoutTheTrophyRoom) {
    hub().setActiveSkill(0, SkillIds::PLAYER_SKILL_CHARGE);
    EXPECT_FALSE(hub().isTutorialCompleted());
    hub().completeTutorial();

    EXPECT_TRUE(hub().isTutorialCompleted());
    EXPECT_FALSE(hub().tutorialTrophyRoomCompleted());
    EXPECT_EQ(hub().isSkillActive(SkillIds::PLAYER_SKILL_GRENADE), 0);
    EXPECT_EQ(eventsSent("attribution", "af_tutorial_completion").size(), 1u);
}

TEST_F(Hub, TheVolumeFadesWhileTheGameIsPaused) {
    const auto volume = [] { return hub().AudioMixerRef->level("GlobalVolume"); };
    // With the time scale at 0 scaled time stands still, so the fade has to run on real time.
    Time::setScale(0);
    hub().FadeOutGlobalVolume();
    // The first step of a fade is taken within the call, before a frame has passed.
    EXPECT_EQ(volume(), -5);
    runSeconds(1);
    EXPECT_EQ(volume(), -60);

    hub().FadeInGlobalVolume();
    hub().GlobalFadeOutVolumeDisabled = true;
    hub().FadeOutGlobalVolume();
    runSeconds(1);
    // The fade-in took its first step, from -60 to -40, and was then stopped there.
    EXPECT_EQ(volume(), -40) << "a refused fade-out still stops the fade-in";

    hub().FadeInGlobalVolume();
    runSeconds(1);
    EXPECT_EQ(volume(), 0);
}

TEST_F(Hub, TheBackKeyAndTheWindowStackTolerateBeingEmpty) {
    EXPECT_FALSE(hub().executeAndroidBackButtonAction());
    hub().disableAndroidBackButton();
    // A disabled back key counts as handled, unlike a key without an action, which gave false
    // above.
    EXPECT_TRUE(hub().executeAndroidBackButtonAction());

    hub().popLastWindowFromStack();
    hub().pushWindowOnStack(SceneObject::create("Shop"));
    // Setting the root clears the stack. Otherwise Shop would be the current window again after
    // the pop below.
    hub().setRootWindowOnStack(SceneObject::create("Map"));
    EXPECT_EQ(hub().getCurrentScreenName(), "Map");
    hub().popLastWindowFromStack();
    EXPECT_EQ(hub().getCurrentScreenName(), "");
}

TEST_F(Hub, ReadsTheNewestVersionAndTheBotMissionsFromRemoteConfiguration) {
    EXPECT_FALSE(hub().shouldGameAskForUpdate());
    relaunch(R"({"Lifecycle": {"CurrentGameVersionAndroid": "99.0"}, "Gameplay": {"MultiplayerMissions": "3, x, 7"}})");
    EXPECT_TRUE(hub().shouldGameAskForUpdate());
    // The list counts missions from 1 and the hub from 0, so 7 in the list is mission 6 here. The
    // entry that is not a number is skipped without losing those after it.
    EXPECT_TRUE(hub().isMultiplayerMission(6));
    EXPECT_FALSE(hub().isMultiplayerMission(7));
}

}  // namespace
}  // namespace corvane
