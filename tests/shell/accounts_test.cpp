/*
 * Covers social login, game-services sign-in, achievements and the campaign leaderboard by
 * clicking through the real menu. The fixture enters the menu and opens the options before each
 * test body, and a test enters again to see what outlasts a launch. Outcomes are read from the
 * hub, from the objects that the scene shows, and from the service's journal.
 */
#include "engine/ui/input_field.h"
#include "shell/social/achievement_ids.h"
#include "shell/social/social_manager.h"
#include "shell/social/social_network_manager.h"
#include "shell/start_up_test.h"

namespace corvane {
namespace {

class Accounts : public StartUpTest {
protected:
    Accounts() { enterMenu(); }

    /// Opens the options, and waits long enough for the buttons to show the account's state.
    void enterMenu() {
        launchIntoMenu();
        runSeconds(1.2f);
        // The back key is pressed only when an ad is open; otherwise the press would go to
        // whatever else handles it.
        if (SceneObject::findByName("Ad")) pressBackKey();
        press("OptionsButton");
        runSeconds(1.2f);
    }

    void press(std::string_view button) {
        // The button must exist in the scene, as the lookup isn't checked. The frames afterwards
        // let the click take effect before the caller looks at the result.
        SceneObject::findByName(button)->find<Button>()->click();
        runFrames(3);
    }
};

TEST_F(Accounts, ATypedNameIsAnAccountThatOutlastsTheRunUntilLoggedOut) {
    // Closing the window without a name must leave the player logged out, and must not stop a
    // second login from opening.
    SocialNetworkManager::Login();
    runFrames(2);
    press("SocialLogin/Window/Close");
    EXPECT_FALSE(SocialNetworkManager::IsLoggedIn());

    SocialNetworkManager::Login();
    runFrames(2);
    // The typed "Vega" becomes the id "vega": ids are kept in lower case.
    InputField::focused()->setText("Vega");
    press("LogIn");
    enterMenu();
    EXPECT_TRUE(SocialNetworkManager::IsLoggedIn());
    EXPECT_EQ(hub().GetPlayerSocialNetworkID(), "vega");

    SocialNetworkManager::Logout();
    EXPECT_FALSE(SocialNetworkManager::IsLoggedIn());
    EXPECT_EQ(hub().GetPlayerSocialNetworkID(), "");
}

TEST_F(Accounts, SigningOutInsideTheAchievementsLastsUntilTheButtonSignsIn) {
    SocialManager::Instance()->UnlockAchievement(AchievementIds::kHunter);
    press("ShowAchievements");
    EXPECT_TRUE(SceneObject::findByName("achievement_hunter/Unlocked"));
    EXPECT_TRUE(SceneObject::findByName("achievement_rookie/Locked"));
    press("SignOut");
    // The sign-out is expected to report exactly one error. Taking it here also checks that no
    // other came with it.
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("not signed in")));

    // A fresh launch must not sign the player in again by itself. Pressing the button does, and
    // also clears the stored wish not to be signed in automatically.
    enterMenu();
    EXPECT_FALSE(GameServicesManager::isAuthenticated());
    press("SignIn");
    EXPECT_TRUE(SceneObject::findByName("ShowAchievements"));
    EXPECT_FALSE(SceneObject::findByName("FadeManager/Fade"));
    EXPECT_FALSE(hub().GetDoNotAutomaticallyAuthGameServices());
}

TEST_F(Accounts, OnlyAFirstWinReachesTheCampaignLeaderboard) {
    // Two completions, the higher mission first, must leave a single score line, as ElementsAre
    // fails on a second one.
    for (const int mission : {2, 1}) hub().setLevelAsCompleted(mission);
    EXPECT_THAT(journal("game-services", "score"),
                testing::ElementsAre(R"({"leaderboard":"leaderboard_campaign","score":3})"));
}

TEST_F(Accounts, ASignInThatTimesOutIsGivenUpOnce) {
    press("SignIn");
    // The failure is armed between the two presses, so it strikes the request of the second. The
    // fade then has to stay up for the whole wait and go once the popup appears.
    Services::steer("game-services", "fail-next");
    press("SignIn");
    runSeconds(9.5f);
    EXPECT_TRUE(SceneObject::findByName("FadeManager/Fade"));
    awaitPopup("GOOGLE_FAIL", 1);
    runFrames(2);
    EXPECT_FALSE(hub().isSaveRequested());
    EXPECT_FALSE(SceneObject::findByName("FadeManager/Fade"));
    // One back key must close the failure for good; a second popup from the same attempt would
    // still be found here.
    pressBackKey();
    EXPECT_FALSE(SceneObject::findByName("GOOGLE_FAIL"));
}

TEST_F(Accounts, ASignInWhoseButtonGoesLeavesNoFadeBehind) {
    press("SignIn");
    Services::steer("game-services", "fail-next");
    press("SignIn");
    // No frame runs between hiding the button and the checks, so the fade and the hold on the back
    // button must be released while the button is being switched off.
    SceneObject::findByName("SignIn")->setActive(false);
    EXPECT_FALSE(SceneObject::findByName("FadeManager/Fade"));
    EXPECT_FALSE(hub().getAndroidBackButton());
}

}  // namespace

}  // namespace corvane
