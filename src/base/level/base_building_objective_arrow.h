#pragma once

#include "objectives/hud/objective_arrow.h"

namespace corvane {

/// The objective arrow of the base's scene. In standard mode it is a mission's arrow; otherwise it lies flat, points at
/// its target and rises and bobs as the target comes within reach.
class BaseBuildingObjectiveArrow : public ObjectiveArrow {
public:
    static void describe(Type<BaseBuildingObjectiveArrow>& type);

    void SetIsStandardMode(bool NewIsStandardMode) { IsStandardMode = NewIsStandardMode; }
    /// How high the arrow stands at that distance from its target, before the bob.
    static float heightAt(float distanceToTarget);

private:
    static constexpr float kReachDistance = 12;
    static constexpr float kRestHeight = 0.5f;
    static constexpr float kRiseHeight = 1.25f;
    static constexpr float kBobHeight = 0.33f;

    void onCreate() override { IsStandardMode = StandardArrowByDefault; }
    void onLateUpdate() override;

    bool StandardArrowByDefault = true;
    bool IsStandardMode = true;
    float _addPosY = 0;
};

}  // namespace corvane
