#pragma once

#include "engine/scene/component.h"

namespace corvane {

class BaseBuildingPanel;
class BaseController;

/// Opens the upgrade panel for the selected building below its highest level: what the next level costs, how long it
/// takes, and what it adds. While another slot builds, it opens that build's complete-now panel instead.
class BaseBuildingUpgradePanelHandler : public Component {
public:
    static void describe(Type<BaseBuildingUpgradePanelHandler>& type);

    void ShowUpgradePanel();
    /// The panel's own back action, which does nothing: during the first visit the back key must not close the panel.
    void HideUpgradePanel() {}
    void RefreshUpgradePanel();

    Ref<corvane::BaseController> BaseController;
    Ref<BaseBuildingPanel> BuildingUpgradePanelScript;

private:
    void onDisable() override;
};

/// Opens the max-level panel for a building that stands at its highest level: its effect, without prices.
class BaseBuildingMaxLevelPanelHandler : public Component {
public:
    static void describe(Type<BaseBuildingMaxLevelPanelHandler>& type);

    void ShowMaxPanel();
    void HideMaxPanel();

    Ref<corvane::BaseController> BaseController;
    Ref<BaseBuildingPanel> BuildingMaxPanelScript;
};

}  // namespace corvane
