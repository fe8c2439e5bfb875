/*
 * Opens the initial panel at start and then swaps panels on request, keeping the root of the
 * window stack, the crash report key and currentActivePanel in step with what is on screen.
 */
#include "ui/menu/navigation/menu_panels_manager.h"

#include "engine/scene/describe.h"
#include "shell/crash_reports/crash_report_helper.h"
#include "state/game_data.h"
#include "ui/menu/menu_state_manager.h"
#include "ui/menu/navigation/menu_panel.h"

namespace corvane {

void MenuPanelsManager::describe(Type<MenuPanelsManager>& type) {
    DESCRIBE_FIELDS(type, MenuPanels, InitialMenuPanel, menuStateManager);
    DESCRIBE_METHODS(type, ChangeActivePanel);
}

void MenuPanelsManager::onStart() {
    currentActivePanel = InitialMenuPanel;
    GameData::Instance()->setRootWindowOnStack(currentActivePanel->object());
    currentActivePanel->ShowWithoutAnimation();
    GameData::Instance()->FadeInGlobalVolume();
    if (!menuStateManager) menuStateManager = find<MenuStateManager>();
}

void MenuPanelsManager::ChangeActivePanel(Ref<MenuPanel> panel) {
    GameData& hub = *GameData::Instance();
    hub.setRootWindowOnStack(panel->object());
    // Choosing the panel already shown skips the swap and its fade, but still resets the stack's
    // root above and logs below.
    if (panel != currentActivePanel) {
        if (menuStateManager) menuStateManager->StopPopupsRoutine();
        // Only listed panels are hidden, so one missing from MenuPanels would stay on screen. Hide
        // returns at once for those not shown.
        for (const Ref<MenuPanel>& other : MenuPanels) {
            if (other != panel) other->Hide();
        }
        hub.setTopBarUpgradedXp(0);
        hub.setTopBarAfterClosedUpgrade();
        panel->Show();
        currentActivePanel = panel;
    }
    CrashReportHelper::Log("Player navigates to " + panel->object().name());
    CrashReportHelper::SetKeyValue("Active_Panel", panel->object().name());
}

}  // namespace corvane
