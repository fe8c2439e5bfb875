#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace corvane {

class Image;

/// Holds an arrow that lies at the hero's feet and points at an objective. The holder has to follow the hero.
class ObjectiveArrow : public Component {
public:
    /// Beyond this the player may have lost the way.
    static constexpr float MaximumDistanceFromObjective = 20;

    static void describe(Type<ObjectiveArrow>& type);

    void setTargetObjective(Ref<SceneObject> target);
    Ref<SceneObject> getTargetObjective() const { return _activeObjectiveTransform; }
    void SetColor(Color color);
    /// Catches the eye once, with sparks and a leap forward.
    void Remind();

    /// Over the ground; infinite without a target.
    float DistanceFromObjective = kInfinity;
    /// While this is set, it reminds again and again.
    bool ShouldRemind = false;
    /// Bobs as if the objective were near.
    bool forceAnimation = false;

protected:
    void onLateUpdate() override;

    Ref<Image> objectiveArrow;
    Ref<SceneObject> _activeObjectiveTransform;
    /// When the objective came near; 0 while it is not.
    float _indicatorTime = 0;

private:
    static constexpr float remindInterval = kPi / 2;

    void CalculateDistanceFromObjective();
    void showDirection();
    void tryRemind();
    void advanceRise();

    Color _targetColor;
    float timeToRemind = remindInterval;
    bool arise = false;
    float ariseVal = 0;
    float remindLerped = 0;
};

}  // namespace corvane
