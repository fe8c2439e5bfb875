/*
 * Opens the backend debug window by its console command, presses its buttons by caption, and
 * checks the status text, the player's hub and the record on display. The fixture first brings the
 * game to the point where the backend client has checked in, as most buttons need that client.
 * Windows share one static record and one switched-off game input, so several cases open two and
 * test what leaving one does to the other. Requests finish some frames later, so cases wait for a
 * callback or a status before they go on.
 */
#include "devtools/windows/kvel_debug_window.h"

#include "backend/backend_operator.h"
#include "backend/client/social_sdk.h"
#include "backend/game/kvel_debug_info.h"
#include "backend/game/kvel_manager.h"
#include "combat/controls/joystick_handler.h"
#include "combat/controls/joystick_placer.h"
#include "engine/data/json.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/debug_gui.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "services/services.h"
#include "shell/social/social_network_manager.h"
#include "shell/transitions/transition_manager.h"
#include "state/console_command_manager.h"
#include "support/debug_gui_test.h"

namespace corvane {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class BackendWindow : public DebugGuiTest {
protected:
    BackendWindow() {
        Screen::setDisplaySize(1280, 720);
        start();
    }

    /// Relaunches with these remote settings.
    void start(std::string_view remoteJson, bool isSyncOn = true) {
        relaunch(remoteJson);
        start(isSyncOn);
    }

    /// Has the backend's client check in, with a main camera for the windows.
    void start(bool isSyncOn = true) {
        // The command puts its window on the main camera, so one must exist before a case opens a
        // window.
        spawn("{name: Main Camera, tag: MainCamera, Camera: {}}");
        // Several cases ask the transition manager whether a reset has begun, and the prefab
        // provides its instance.
        spawn("{from: Prefabs/Managers/TransitionManager}");
        SocialNetworkManager::RaiseInitializationEvent();
        // With sync off there is no check-in to wait for, and the wait below would fail.
        if (!isSyncOn) return;
        // The client's instance may not exist yet in the first frames, so it is tested before it
        // is asked.
        EXPECT_TRUE(runUntil([] { return SocialSDK::Instance() && SocialSDK::Instance()->IsCheckedIn(); }));
    }

    /// As the developer command does, on the main camera.
    static Ref<KVELDebugWindow> open() {
        EXPECT_TRUE(ConsoleCommandManager::CallConsoleCommand("kveldebug"));
        // The last window found is taken as the one just opened, which matters to the cases that
        // open a second.
        return findEvery<KVELDebugWindow>().back();
    }

    /// Replaces the text of the field just left of that button.
    void typeBefore(std::string_view caption, std::string_view text) {
        runFrames();
        // The field has no caption to find it by, so the tap lands at a fixed distance left of the
        // button's centre. The button must therefore be on screen already, hence the frame run
        // before.
        tap(DebugGui::buttonCentre(caption).value() - Vec2{kIntoTheField, 0});
        // The tap may set the caret anywhere in the text, and Backspace erases only what lies
        // before it.
        InputFeed::keyDown(Key::End);
        runFrames();
        InputFeed::keyUp(Key::End);
        // Key down and key up get a frame each, so that every round counts as a press of its own.
        // Up to 24 letters are erased; a longer text would keep its beginning.
        for (int letter = 0; letter < kLongestText; ++letter) {
            InputFeed::keyDown(Key::Backspace);
            runFrames();
            InputFeed::keyUp(Key::Backspace);
            runFrames();
        }
        InputFeed::text(text);
        runFrames();
    }

    static std::string field(const KVELDebugWindow& window, const char* name) {
        // Reads the window through its serialized fields and gives every value as text, so a
        // boolean compares as "true" or "false".
        return toData(window).at(name).toDisplayText();
    }
    static std::string status(const KVELDebugWindow& window) { return field(window, "status"); }

    /// Keeps this text as the account's stored profile.
    void storeOnBackend(const std::string& profile) {
        bool isStored = false;
        // The callback writes to a local by reference, so this method must wait for it before
        // returning. The wait also ensures that a later download finds this profile.
        KVELManager::Instance()->UploadProfileToRemote(profile, Callback<>::unowned([&] { isStored = true; }), {});
        EXPECT_TRUE(runUntil([&] { return isStored; }));
    }

    bool statusBecomes(const KVELDebugWindow& window, std::string_view text) {
        return runUntil([&] { return status(window) == text; }, 5);
    }

    static constexpr float kIntoTheField = 120;
    // The number of Backspace presses, so it must be at least the length of the longest text that
    // a case replaces.
    static constexpr int kLongestText = 24;
};

TEST_F(BackendWindow, ShowsTheRecordThatTheBackendFillsAndScalesWithTheScreen) {
    const Ref<KVELDebugWindow> window = open();
    EXPECT_EQ(&window->object(), &Camera::main()->object());
    runSeconds(1.5f);
    // A reference to the shared record, so the checks further down see what arrives later without
    // fetching it again.
    const KVELDebugInfo& info = KVELDebugWindow::debugInfo();
    EXPECT_EQ(info.EnvironmentType, "PRODUCTION");
    EXPECT_EQ(info.KVELConnectionState, "CheckedIn");
    EXPECT_EQ(info.MaxLogMessageCount, 1000);
    EXPECT_GT(info.AccountID, 0);

    // The client's log feeds the right column while a window is open.
    press("Send local profile to KVEL");
    runSeconds(1);
    EXPECT_THAT(info.KVELLog, testing::Contains("A request succeeded"));

    const float heightAt720 = DebugGui::buttonCentre("EXIT").value().y;
    Screen::setDisplaySize(1600, 900);
    runFrames(2);
    const float heightAt900 = DebugGui::buttonCentre("EXIT").value().y;
    // The layout's scale is 720 / 450 = 1.6 at first and 900 / 450 = 2 afterwards, so distances
    // from the edge grow by 1.25. Two pixels are allowed for rounding.
    EXPECT_NEAR(900 - heightAt900, (720 - heightAt720) * 900 / 720, 2) << "laid out for 450 pixels, and scaled";
}

TEST_F(BackendWindow, UploadsTheProfileAndDownloadsItBackAfterACountdown) {
    hub().addCoins(1234, "test", false);
    hub().savePlayerData();
    runFrames();
    const Ref<KVELDebugWindow> window = open();

    press("Send local profile to KVEL");
    runFrames(2);
    EXPECT_THAT(status(*window), testing::MatchesRegex("Send profile successfull [0-9]+\\.[0-9]{2} kB"));

    // The local profile now differs from the uploaded one, 234 coins against 1234, so the coins
    // tell whether the download has been applied.
    hub().addCoins(-1000, "test", false);
    press("Download remote profile from KVEL");
    ASSERT_TRUE(statusBecomes(*window, "Game reset in 4 ..."));
    // The countdown shows 4, 3 and 2 for a second each, so after 2.5 seconds it stands at 2.
    // Another 1.6 seconds make 4.1, just past its end.
    runSeconds(2.5f);
    EXPECT_EQ(status(*window), "Game reset in 2 ...");
    EXPECT_EQ(hub().getCoins(), 234) << "not before the countdown ends";
    runSeconds(1.6f);
    EXPECT_EQ(hub().getCoins(), 1234);
    EXPECT_TRUE(TransitionManager::Instance()->isTransitioning());
}

TEST_F(BackendWindow, LeavingDuringTheCountdownKeepsTheLocalProfile) {
    // The stored profile lacks the 500 coins added next, so a reset that still happened after
    // leaving would show in the count.
    storeOnBackend(hub().getPlayerDataAsBase64());
    hub().addCoins(500, "test", false);
    const Ref<KVELDebugWindow> window = open();
    press("Download remote profile from KVEL");
    ASSERT_TRUE(statusBecomes(*window, "Game reset in 4 ..."));
    press("EXIT");
    // Outlasts the countdown of four seconds, which must have ended with its window.
    runSeconds(5);
    EXPECT_EQ(hub().getCoins(), 500);
    EXPECT_FALSE(TransitionManager::Instance()->isTransitioning());
}

// Each window hears the client's log, and the first still open keeps each line; the client is asked for its log
// while any window is open, and told as before once the last has gone, in whichever order they go.
TEST_F(BackendWindow, TwoWindowsShowEachClientLineOnceAndLeaveTheClientsLogAsItWas) {
    SocialSDK& client = *SocialSDK::Instance();
    // Must be read before the first window opens, as an open window changes what the client logs.
    const ESCLogLevel before = client.LogLevel();
    const Ref<KVELDebugWindow> first = open();
    const Ref<KVELDebugWindow> second = open();
    runFrames();
    // The record may already hold such lines from earlier requests, so the case compares counts
    // with a starting value.
    const auto successes = [] {
        return std::ranges::count(KVELDebugWindow::debugInfo().KVELLog, "A request succeeded");
    };
    // Uploads through the manager and not through a window's button, so it works the same
    // whichever window is open. The frames at the end let the client's line reach the record.
    const auto sendProfile = [&] {
        bool isSent = false;
        KVELManager::Instance()->UploadProfileToRemote(hub().getPlayerDataAsBase64(),
                                                       Callback<>::unowned([&] { isSent = true; }), {});
        EXPECT_TRUE(runUntil([&] { return isSent; }));
        runFrames();
    };
    const auto heard = successes();
    sendProfile();
    // Two windows are listening here, so a line kept by both would show as heard + 2.
    EXPECT_EQ(successes(), heard + 1);

    // The window opened first goes first, so the second has to take over keeping the lines, and
    // the log level must not yet be put back.
    destroyNow(first);
    sendProfile();
    EXPECT_EQ(successes(), heard + 2) << "the second window goes on hearing";
    destroyNow(second);
    EXPECT_EQ(client.LogLevel(), before);
}

// A profile that the loader refuses must not be announced as a reset, whether it is refused on arrival or at the end
// of the countdown because the player has moved on meanwhile.
TEST_F(BackendWindow, ADownloadThatTheLoaderRefusesSaysSoAndLeavesTheProfileAndTheMenu) {
    // One way to have a download refused: the flags say what is stored and when the player gains
    // levels, and the last field is a part of the status expected at the end.
    struct Case {
        const char* name;
        bool isUnreadable;
        bool movesOnBeforeDownload;
        bool movesOnDuringCountdown;
        const char* refusal;
    };
    const Case cases[] = {
        {"unreadable", true, false, false, "Profile downloaded 0.01 kB but refused, as it cannot be read"},
        {"earlier", false, true, false, "but refused, as it is an earlier state of this account"},
        {"overtaken", false, false, true, "Profile refused, the local one stays, as it is an earlier state"},
    };
    for (const Case& test : cases) {
        start("{}");
        hub().SetPlayerLastVerifiedSocialNetworkID("ada");
        hub().savePlayerData();
        runFrames();
        storeOnBackend(test.isUnreadable ? "not a profile" : hub().getPlayerDataAsBase64());
        // Four more completed levels turn the copy stored before into an earlier state of the same
        // account.
        const auto moveOn = [] { hub().setCompletedLevels(hub().getHighestCompletedLevel() + 4); };
        if (test.movesOnBeforeDownload) moveOn();
        const Ref<KVELDebugWindow> window = open();

        press("Download remote profile from KVEL");
        // The status that follows is either a refusal on arrival or the countdown. The overtaken
        // case needs this moment, as its levels must change after the profile was accepted and
        // before it is loaded.
        ASSERT_TRUE(runUntil([&] { return status(*window) != "Downloading profile ..."; })) << test.name;
        if (test.movesOnDuringCountdown) moveOn();
        // Taken after the last possible move, so it holds the local progress that a refusal must
        // leave alone.
        const int expected = hub().getHighestCompletedLevel();
        // Longer than the four seconds of the countdown, so a reset would have begun by now.
        runSeconds(4.5f);
        EXPECT_THAT(status(*window), HasSubstr(test.refusal)) << test.name;
        EXPECT_EQ(hub().getHighestCompletedLevel(), expected) << test.name;
        EXPECT_FALSE(TransitionManager::Instance()->isTransitioning()) << test.name;
    }
}

TEST_F(BackendWindow, WithSyncOffTheButtonsFailAtOnce) {
    start(R"({"KVEL": {"ProfileSyncEnabled": "false"}})", false);
    const Ref<KVELDebugWindow> window = open();
    const std::pair<const char*, const char*> presses[] = {
        {"Send local profile to KVEL", "Send profile failed"},
        {"Download remote profile from KVEL", "Profile download failed"},
        {"Checkin with above FB ID", "No backend client to log in with"},
        {"Add network with above FB ID", "No backend client to log in with"},
    };
    for (const auto& [caption, failure] : presses) {
        press(caption);
        // No waiting here: without a client there is no request to answer, so the failure must be
        // on display right after the press.
        EXPECT_THAT(status(*window), HasSubstr(failure)) << caption;
    }
}

TEST_F(BackendWindow, KeepsTheGameFromTouchesUntilLetOrLeftAndLeavesAloneWhatWasOff) {
    spawn(R"({name: Hud, Canvas: {}, children: [{name: Placer, rect: {}, TouchArea: {}, JoystickPlacer: {},
              children: [{name: Stick, rect: {}, Image: {}, JoystickHandler: {}, children: [{name: Knob, rect: {}, Image: {}}]}]}]})");
    // This canvas takes no taps before any window opens, so a window that switched on every canvas
    // when left would be caught by it.
    spawn("{name: Backdrop, Canvas: {takesTaps: false}}");
    runFrames();
    // Holds when all three kinds of input agree with the argument, so inputIs(false) means that
    // everything is off and not merely that something is.
    const auto inputIs = [](bool on) {
        return SceneObject::findByName("Hud")->find<Canvas>()->takesTaps == on &&
               SceneObject::findByName("Placer")->find<JoystickPlacer>()->isEnabled() == on &&
               SceneObject::findByName("Stick")->find<JoystickHandler>()->isEnabled() == on;
    };
    const auto& backdrop = *SceneObject::findByName("Backdrop")->find<Canvas>();

    const Ref<KVELDebugWindow> first = open();
    EXPECT_TRUE(inputIs(false));
    press("Toggle Game Interaction");
    EXPECT_TRUE(inputIs(true));
    EXPECT_EQ(field(*first, "allowInGameInput"), "true");
    press("Toggle Game Interaction");
    EXPECT_TRUE(inputIs(false));

    // A second window finds the input off already, so leaving it switches nothing on; but it stops the backend
    // filling the record that the first still shows. Leaving the first gives back all it found.
    const Ref<KVELDebugWindow> second = open();
    // Both windows show this button, and the press must reach the newer one.
    press("EXIT");
    runFrames();
    EXPECT_FALSE(second) << "the window on top is left";
    ASSERT_TRUE(first);
    EXPECT_TRUE(inputIs(false));
    // Any further filling by the backend would overwrite this text, so its survival for two
    // seconds shows that the filling has stopped.
    KVELDebugWindow::debugInfo().KVELConnectionState = "as it was";
    runSeconds(2);
    EXPECT_EQ(KVELDebugWindow::debugInfo().KVELConnectionState, "as it was");

    press("EXIT");
    runFrames();
    EXPECT_FALSE(first);
    EXPECT_TRUE(inputIs(true));
    EXPECT_FALSE(backdrop.takesTaps);

    // One that goes with its scene leaves the UI that outlives the scene able to take taps.
    const Ref<SceneObject> keptUi = spawn("{name: KeptUi, Canvas: {}}");
    // The canvas must outlive the scene to be checked after it, while the camera goes with the
    // scene and takes the window along. The input is then given back without a press of EXIT.
    keptUi->keepAcrossScenes();
    const Ref<KVELDebugWindow> third = open();
    EXPECT_FALSE(keptUi->find<Canvas>()->takesTaps);
    loadScene("- {name: Empty}");
    runFrames();
    ASSERT_FALSE(third);
    EXPECT_TRUE(keptUi->find<Canvas>()->takesTaps);
}

TEST_F(BackendWindow, ShowsAMadeUpSocialIdUntilTheLoginAndAgainAfterARename) {
    const Ref<KVELDebugWindow> window = open();
    const std::string madeUp = field(*window, "FBUserID");
    EXPECT_THAT(madeUp, testing::MatchesRegex("[0-9]+"));
    EXPECT_EQ(field(*window, "isFacebookIDFake"), "true");

    // The service's login and the hub's id are set together, and the window picks up the real id
    // in the frames that follow.
    Services::steer("social-network", "log-in", "ada");
    hub().SetPlayerSocialNetworkID("ada");
    runFrames(2);
    EXPECT_EQ(field(*window, "FBUserID"), "ada");
    EXPECT_EQ(field(*window, "isFacebookIDFake"), "false");

    typeBefore("Change", "Vega");
    press("Change");
    EXPECT_EQ(hub().getPlayerName(), "Vega");
    EXPECT_TRUE(hub().isSaveRequested()) << "the new name is written, not lost when the game stops";
    EXPECT_EQ(status(*window), "Player name set to Vega");
    // The rename drops "ada" and draws a new number, which must also differ from the first one.
    EXPECT_THAT(field(*window, "FBUserID"), AllOf(testing::MatchesRegex("[0-9]+"), Not(madeUp)));
    EXPECT_EQ(field(*window, "isFacebookIDFake"), "true");
}

// The login service tells the window how the check-in that it started went.
TEST_F(BackendWindow, LinksTheTypedIdAndChecksInWithIt) {
    const Ref<KVELDebugWindow> window = open();
    press("Add network with above FB ID");
    // Nothing has been uploaded in this case yet, so the backend reports an empty profile.
    EXPECT_TRUE(statusBecomes(*window, "Register with FB succeed, profile empty")) << status(*window);

    // The upload comes before the check-in, so that the same login now finds a profile.
    press("Send local profile to KVEL");
    press("Checkin with above FB ID");
    EXPECT_TRUE(statusBecomes(*window, "Register with FB succeed, profile exists")) << status(*window);

    // Given right before the press, so that the failure falls on this login and not on an earlier
    // request.
    operateBackend("fail-next");
    press("Add network with above FB ID");
    EXPECT_TRUE(statusBecomes(*window, "LoginError Occured")) << status(*window);
}

}  // namespace
}  // namespace corvane
