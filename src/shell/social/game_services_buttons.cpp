/*
 * Drives a sign-in that gives the button no answer of its own: a press raises the global fade and
 * starts the login, and the update then polls the service for the outcome. Success lifts the fade
 * from `refresh`, while running out of time leads to a forced logout and a popup.
 * `shouldCancelFade` ties these paths together, since it says that the fade on screen was raised
 * here and must be lifted here.
 */
#include "shell/social/game_services_buttons.h"

#include "engine/scene/describe.h"
#include "engine/scene/engine.h"
#include "engine/ui/text.h"
#include "shell/localization/localizer.h"
#include "shell/social/social_manager.h"
#include "shell/transitions/fade_manager.h"
#include "state/game_data.h"
#include "ui/menu/menu_state_manager.h"
#include "ui/popups/popup_handler.h"

namespace corvane {

void GameServicesLoginButton::describe(Type<GameServicesLoginButton>& type) {
    DESCRIBE_FIELDS(type, ButtonText, achievementsButton);
    DESCRIBE_METHODS(type, ChangeStatus);
}

void GameServicesLoginButton::onEnable() {
    timeStamp = Time::now();
    // The label starts as signed out whatever the real state is. The first `refresh`, more than a
    // second later, corrects it for a player who is already signed in.
    showStatus(false);
}

void GameServicesLoginButton::onDisable() {
    // The fade outlives this scene, and nothing else would lift it.
    if (shouldCancelFade && !Engine::isQuitting()) TurnOffFade();
}

void GameServicesLoginButton::onUpdate() {
    // A press at 100 seconds is given up on the first frame past 110, unless `refresh` has cleared
    // the flag by then.
    if (shouldCancelFade && Time::now() - timeStampLogIn > TimeToLogIn) giveUpSignIn();
    if (Time::now() - timeStamp > UpdateFrequency) refresh();
}

void GameServicesLoginButton::refresh() {
    const bool isSignedIn = GameServicesManager::isAuthenticated();
    // The label is looked up and written only when the state differs from the one it shows.
    if (isSignedIn != showsSignedIn) showStatus(isSignedIn);
    achievementsButton->setActive(isSignedIn);
    // Only success ends the wait here. A refused sign-in looks the same as one still running, so
    // the time limit ends it.
    if (isSignedIn && shouldCancelFade) TurnOffFade();
}

void GameServicesLoginButton::showStatus(bool isSignedIn) {
    showsSignedIn = isSignedIn;
    ButtonText->setText(Localizer::text(isSignedIn ? "LOGOUT_FROM_GOOGLE" : "LOGIN_TO_GOOGLE"));
}

void GameServicesLoginButton::ChangeStatus() {
    if (GameServicesManager::isAuthenticated()) return SocialManager::Instance()->LogoutGameServices();

    // The back key stays off for as long as the fade is up. `TurnOffFade` undoes both.
    GameData::Instance()->disableAndroidBackButton();
    FadeManager::Instance()->Fade->setActive(true);
    timeStampLogIn = Time::now();
    shouldCancelFade = true;
    SocialManager::Instance()->LogInGameServices();
}

void GameServicesLoginButton::TurnOffFade() {
    shouldCancelFade = false;
    FadeManager::Instance()->Fade->setActive(false);
    GameData::Instance()->setAndroidBackButtonAction(nullptr);
}

void GameServicesLoginButton::giveUpSignIn() {
    // Even with nobody signed in this has an effect: it records that the game must not sign in by
    // itself at the next start.
    SocialManager::Instance()->LogoutGameServices();
    // At once, so that this runs a single time and the fade does not cover the popup. With no back action left, the
    // key closes the popup as it closes any other.
    TurnOffFade();
    findAny<MenuStateManager>()->PopupScreen->ShowPopup({.headerText = Localizer::text("GOOGLE_PLAY_FAIL_CAPTION"),
                                                         .popupText = Localizer::text("GOOGLE_PLAY_FAIL_MSG"),
                                                         .popupTitle = "GOOGLE_FAIL",
                                                         .okButton = Localizer::text("OK"),
                                                         .onlyOkButton = true});
}

void GameServicesAchievementsButton::describe(Type<GameServicesAchievementsButton>& type) {
    DESCRIBE_METHODS(type, ShowAchievements);
}

void GameServicesAchievementsButton::ShowAchievements() {
    if (GameServicesManager::isAuthenticated()) SocialManager::Instance()->ShowAchievements();
}

}  // namespace corvane
