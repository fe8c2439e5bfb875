#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace corvane {

class MeshRenderer;

/// Darkens a character and its gun while something stands between them and the light.
class ShadowHandler : public Component {
public:
    static void describe(Type<ShadowHandler>& type);

    void setModel(Ref<MeshRenderer> body, const SceneObject& gun);

private:
    void onStart() override;
    void onUpdate() override;

    /// Towards the light.
    Vec3 RayDir = Vec3::up();
    Color ShadowColor = Color::black();
    /// The tint in the open.
    Color White;

    std::vector<Ref<MeshRenderer>> _renderers;
    LayerMask _layerMask;
};

}  // namespace corvane
