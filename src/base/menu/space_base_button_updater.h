#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

class BaseController;
class BaseDetailsPopupHandler;
class MenuPanel;
class MenuPanelsManager;
class Text;

/// The small bubble beside the space base's button that says what waits in the base. The base's controller decides
/// when it shows.
class BaseBuildingMenuNotificationHintHandler : public Component {
public:
    static void describe(Type<BaseBuildingMenuNotificationHintHandler>& type);

    void SetText(const std::string& text);

    Ref<SceneObject> NotificationHint;
    Ref<Text> NotificationHintText;
};

/// The space base's button of the main menu: shown only while the base is switched on, it opens the base's details
/// popup and announces the base once the player reaches the level that unlocks it.
class SpaceBaseButtonUpdater : public Component {
public:
    static void describe(Type<SpaceBaseButtonUpdater>& type);

    void spaceBaseButtonPressed();
    void PlayerLevelChangedAction();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    void updateButtonOnce();
    void announceUnlock();

    // Kept for the scene; the button does not read them.
    Ref<MenuPanelsManager> menuPanelsManager;
    Ref<MenuPanel> spaceBasePanel;
    Ref<SceneObject> spaceBase;
    Ref<corvane::BaseDetailsPopupHandler> BaseDetailsPopupHandlerRef;

    Ref<BaseController> _baseController;
    bool _initialized = false;
    int LastPlayerLevelChecked = -1;
};

}  // namespace corvane
