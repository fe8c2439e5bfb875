#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace corvane {

class LineRenderer;

/// A ring on the ground that lights up while the living hero or a bot player stands in it. It draws with the line
/// renderer beside it.
class ObjectiveCircle : public Component {
public:
    static void describe(Type<ObjectiveCircle>& type);

    bool isActivated() const { return _isActive; }
    bool isPlayerInCircle(float radius) const;
    /// The hero; none outside a mission.
    static Ref<SceneObject> GetPlayer();

    /// Moves the radius there, which may also grow it. At 0 the circle goes out.
    void Shrink(float radius) {
        _targetRadius = radius;
        _isShrinking = true;
    }
    void SetEnableCircle(bool enable);
    void SetActiveColor(Color color) { _activeCircleColor = color; }
    /// Lets the circle go dark again: at once, if it is empty.
    void ChangeToCanBeDeactivate();

    float Radius = 6;
    /// Otherwise it stays lit once it has been entered.
    bool canBeDeactivated = true;

private:
    void onStart() override;
    void onUpdate() override;

    void layOutPoints();
    void bulgeAround(Vec3 position);
    void moveRadius();
    void setActivated(bool on);
    void updateLineRendererAnimation(float value);

    /// How far the line rises where the hero crosses it.
    float _effectHeight = 2;
    float _shrinkingSpeed = 5;
    float _lineAnimationTime = 0.5f;
    Color _activeCircleColor{1, 1, 1, 0.6f};

    Ref<LineRenderer> line;
    Color _inactiveCircleColor;
    int _numberOfSegments = 0;
    float _targetRadius = 0;
    /// Stays set: the radius keeps to within a step of its target.
    bool _isShrinking = false;
    bool _isActive = false;
    float _currentLineAnimationValue = 0;
};

}  // namespace corvane
