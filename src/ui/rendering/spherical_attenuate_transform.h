#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// Sinks an object below another as the hero moves away from that one, as if over the edge of a small planet.
class SphericalAttenuateTransform : public Component {
public:
    static void describe(Type<SphericalAttenuateTransform>& type);

    /// Beyond this distance the sinking is whole.
    static constexpr float _RADIUS = 225;
    /// How far it sinks at most.
    static constexpr float _ATTENUATE = 180;

private:
    void onUpdate() override;

    Ref<SceneObject> sourceTransform;
    Ref<SceneObject> outputTransform;
};

}  // namespace corvane
