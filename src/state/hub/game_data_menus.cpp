#include "engine/scene/describe.h"
#include "services/device/device_service.h"
#include "services/services.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {

void GameDataMenus::describe(Type<GameDataMenus>& type) {
    DESCRIBE_FIELDS(type, playerNamesFile, _shouldShowCutscenes);
}

void GameDataMenus::disableAndroidBackButton() {
    _androidBackButtonAction = [] {};
}

bool GameDataMenus::executeAndroidBackButtonAction() const {
    if (!_androidBackButtonAction) return false;
    _androidBackButtonAction();
    return true;
}

void GameDataMenus::popLastWindowFromStack() {
    if (!currentWindowStack.empty()) currentWindowStack.pop_back();
}

std::string GameDataMenus::getCurrentScreenName() const {
    return !currentWindowStack.empty() && currentWindowStack.back() ? currentWindowStack.back()->name() : std::string();
}

void GameDataMenus::setTopBarUpgradedXp(int) {
    // TODO(ui): call setUpgradedXpValue on the TopBarHandler of the object named "TopBar", if there is one.
}

void GameDataMenus::setTopBarAfterClosedUpgrade() {
    // TODO(ui): call RevertToPreviousAfterUpgradeClose on the TopBarHandler of the object named "TopBar", if there is
    // one.
}

bool GameDataMenus::shouldGameAskForUpdate() {
    const std::string newest =
        RemoteConfigManager::GetResourceAttribute("Lifecycle", "CurrentGameVersionAndroid", "0.0.0");
    return Utils::VersionStringToLong(service<DeviceService>().applicationVersion()) <
           Utils::VersionStringToLong(newest);
}

}  // namespace corvane
