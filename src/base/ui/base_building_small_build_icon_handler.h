#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane {

class BaseController;

/// The marker that bobs above a slot: a wrench over an empty slot, an arrow over one that can still rise. It hides
/// while its slot is the selected one, and for good once the building stands at its highest level.
class BaseBuildingSmallBuildIconHandler : public Component {
public:
    static void describe(Type<BaseBuildingSmallBuildIconHandler>& type);

    void SetActiveIconBasedOnLevel(int Level, int MaxLevel);
    void ShowIcon();
    void HideIcon();
    void ActiveSlotHaveChanged(int Id);

    int GetActiveIcon() const { return ActiveIcon; }

    Ref<BaseController> BC;
    int SlotId = -1;
    /// The build marker, then the upgrade marker.
    std::vector<Ref<SceneObject>> Icons;

private:
    static constexpr float kLowHeight = 1;
    static constexpr float kHighHeight = 2;
    static constexpr float kBobSeconds = 1;

    void onCreate() override;
    void onDestroy() override;
    void onEnable() override;
    void onDisable() override;

    int ActiveIcon = -1;
};

}  // namespace corvane
