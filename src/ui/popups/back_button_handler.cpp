#include "ui/popups/back_button_handler.h"

#include "level/session/level_controller.h"
#include "state/game_data.h"
#include "ui/mission/pause_screen_handler.h"
#include "ui/popups/android_back_button_manager.h"
#include "ui/popups/popup_handler.h"

namespace corvane {

void BackButtonHandler::onStart() { GameData::Instance()->setAndroidBackButtonAction(nullptr); }

void BackButtonHandler::onUpdate() {
    // One press reaches one reader, and an open popup comes first.
    if (findAny<PopupHandler>()) return;
    if (AndroidBackButtonManager::takeUnclaimedPress()) LevelController::Instance()->pauseScreen->togglePause();
}

}  // namespace corvane
