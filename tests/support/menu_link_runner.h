#pragma once

#include "engine/scene/templates.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "shell/deep_links/deeplink.h"
#include "shop/store/shop_manager.h"
#include "state/game_data.h"

namespace corvane {

/// The main menu's link runner, beside the store manager and chest panel that the menu has once the first mission was
/// played. Without them a link logs that they are missing.
inline void addMenuLinkRunner() {
    GameData::Instance()->tutorialFirstGameplayCompleted() = true;
    if (!ShopManager::Instance()) instantiate(loadTemplate("Prefabs/Managers/ShopManager"));
    if (!ShopManager::Instance()->ChestOpeningPanel) {
        const Ref<SceneObject> panel = SceneObject::create("ChestPanel");
        panel->setActive(false);
        ShopManager::Instance()->ChestOpeningPanel = panel->add<ChestOpeningPanelHandler>();
    }
    if (!Deeplink::Instance()) SceneObject::create("Deeplink")->add<Deeplink>();
}

}  // namespace corvane
