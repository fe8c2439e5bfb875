#pragma once

#include "engine/render/renderer.h"

namespace corvane {

/// A round glow around its object. Glowing parts of meshes have theirs without one.
class Halo : public Renderer {
public:
    static void describe(Type<Halo>& type);

    Bounds bounds() const override { return {object().position(), Vec3::one() * worldRadius()}; }
    void submit(RenderQueue& queue) override;

    Color tint() const override { return color; }
    void setTint(Color value) override { color = value; }

    /// Alpha is the strength.
    Color color;
    /// Follows the object's scale.
    float radius = 1;

private:
    float worldRadius() const { return radius * std::abs(object().worldScale().x); }
};

}  // namespace corvane
