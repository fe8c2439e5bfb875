#pragma once

#include <string>

#include "objectives/hud/objective_popup.h"

namespace corvane {

class Image;

/// The banner of the base's scene that announces a finished building. Unlike a mission's it stands in the scene from
/// the start: its owner fills it and shows it again for each building, which replays its appearance.
class BaseBuildingObjectivePopup : public ObjectivePopup {
public:
    static void describe(Type<BaseBuildingObjectivePopup>& type);

    /// Each text only where the banner has its widget.
    void SetPopupContents(const std::string& Title, const std::string& ObjectiveName);

    Ref<Text> PanelTitle;
    Ref<Image> Underline;
    Ref<Image> UnderlineFat;
    Ref<Image> PaneLeft;
    Ref<Image> PaneRight;
    Ref<SceneObject> ParticlesToEnableOnStart;

private:
    /// It neither moves nor goes by itself.
    void onCreate() override {}
    void onEnable() override;
};

}  // namespace corvane
