/*
 * Keeps what the menus share by running or muting the back-key action, reading and popping the
 * window stack, passing upgrade previews to a top bar found on demand, and comparing the installed
 * version with the configured one.
 */
#include "engine/scene/describe.h"
#include "services/device/device_service.h"
#include "services/services.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "ui/menu/top_bar/top_bar_handler.h"

namespace corvane {

void GameDataMenus::describe(Type<GameDataMenus>& type) {
    DESCRIBE_FIELDS(type, playerNamesFile, _shouldShowCutscenes);
}

// Stores a callable that does nothing instead of emptying the slot, so
// executeAndroidBackButtonAction still returns true and the key counts as handled.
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

// A failed search is not remembered, so a top bar that appears later is found by the next call.
TopBarHandler* GameDataMenus::topBar() {
    if (!_topBar) {
        const Ref<SceneObject> holder = SceneObject::findByName("TopBar");
        _topBar = holder ? holder->find<TopBarHandler>() : nullptr;
    }
    return _topBar ? _topBar.get() : nullptr;
}

void GameDataMenus::setTopBarUpgradedXp(int upgradedXpValue) {
    if (TopBarHandler* bar = topBar()) bar->setUpgradedXpValue(upgradedXpValue);
}

void GameDataMenus::setTopBarAfterClosedUpgrade() {
    if (TopBarHandler* bar = topBar()) bar->RevertToPreviousAfterUpgradeClose();
}

bool GameDataMenus::shouldGameAskForUpdate() {
    const std::string newest =
        RemoteConfigManager::GetResourceAttribute("Lifecycle", "CurrentGameVersionAndroid", "0.0.0");
    // Strictly less, so a player on the newest version is not asked.
    return Utils::VersionStringToLong(service<DeviceService>().applicationVersion()) <
           Utils::VersionStringToLong(newest);
}

}  // namespace corvane
