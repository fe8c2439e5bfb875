#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// Lets one effect be shown at many sizes. It keeps its last factor from one use to the next.
class ScaleableEffect : public Component {
public:
    /// Times the scale that the effect was created with.
    void setScale(float factor);

private:
    void onCreate() override { _initialScale = object().localScale(); }
    void onEnable() override { setScale(_scale); }
    void onDisable() override { object().setLocalScale(_initialScale); }

    Vec3 _initialScale = Vec3::one();
    float _scale = 1;
};

}  // namespace corvane
