#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace corvane {

class Image;

/// One blinking arrow, which lies on the ground and points at its target.
class ChargeIndicatorArrow : public Component {
public:
    static void describe(Type<ChargeIndicatorArrow>& type);

    /// How far from the rhino it lies.
    void SetPositionOffset(float offset);
    void SetColor(Color color);

    Ref<SceneObject> Target;
    float StartDelay = 0;
    float ShowTime = 1;

private:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override { UpdateRotation(); }
    void UpdateRotation();
    Routine blink();

    /// A child, which slides along the way that this object points.
    Ref<Image> Arrow;
};

/// The row of arrows that announces the rhino's charge, and what his other actions read from his template.
class ChargeIndicatorArrows : public Component {
public:
    static void describe(Type<ChargeIndicatorArrows>& type);

    /// Both do nothing when the arrows are that way already.
    void Show(Ref<SceneObject> target);
    void Hide();

    /// None for the rhino himself.
    Ref<SceneObject> ChargeStunParticlesBoneMountObject;
    float RotateToTargetSpeed = 5;

private:
    std::vector<Ref<ChargeIndicatorArrow>> Arrows;
    float PositionOffset = 0.85f;
    float ShowDelay = 0.15f;
    float ShowTime = 0.7f;
    bool IsActive = false;
};

}  // namespace corvane
