#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane {

class MenuPanel;
class MenuStateManager;

/// Shows one of the menu's panels at a time. The navigation bar's highlight is the caller's to move.
class MenuPanelsManager : public Component {
public:
    static void describe(Type<MenuPanelsManager>& type);

    void ChangeActivePanel(Ref<MenuPanel> panel);

    Ref<MenuPanel> currentActivePanel;

private:
    void onStart() override;

    std::vector<Ref<MenuPanel>> MenuPanels;
    Ref<MenuPanel> InitialMenuPanel;
    /// By default the one on this object.
    Ref<MenuStateManager> menuStateManager;
};

}  // namespace corvane
