#pragma once

#include "base/menu/base_menu_entry.h"

namespace corvane {

class MenuNavigationBar;
class MenuPanel;
class MenuPanelsManager;
class NavigationButton;
class Text;
class Typewriter;

/// The main menu's base panel: the drawn base behind it, what is being built, the crystals that wait to be claimed, and
/// the way in, or the level that unlocks the base.
class MenuSpaceBaseHandler : public BaseMenuEntry {
public:
    static void describe(Type<MenuSpaceBaseHandler>& type);

    void backToGalaxyMap();
    void defendSpaceBase();
    void quickResult();

protected:
    Ref<BaseController> menuBase() const override { return baseController; }

private:
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

    Ref<MenuPanelsManager> panelsManager;
    Ref<MenuPanel> galaxyMapPanel;
    /// When the panel has a button of its own in the bar, the way back lights the galaxy's button again.
    Ref<MenuNavigationBar> navigationBar;
    Ref<NavigationButton> galaxyMapButton;
    Ref<BaseController> baseController;
    Ref<SceneObject> attackResultPopup;
    Ref<Text> buildingName, buildingLevel, buildingTimeLeft, resourceAmount;
    Ref<SceneObject> lockIcon, playButton;
    /// Typed out by a typewriter beside it.
    Ref<Text> hintText;
    // Kept for the scene; nothing reads them.
    Ref<SceneObject> popupScreen, timeToNextAttack, buttonBackToMission, buttonBackToGalaxyMap;

    bool _needUpdate = false;
    bool _spaceBaseLocked = false;
};

}  // namespace corvane
