#pragma once

#include "engine/render/renderer.h"

namespace corvane {

/// A flat picture in its object's xy plane: the texture or soft shape of its material, a disc by default.
class SpriteRenderer : public Renderer {
public:
    static void describe(Type<SpriteRenderer>& type);

    Bounds bounds() const override;
    void submit(RenderQueue& queue) override;

    Color tint() const override { return color; }
    void setTint(Color value) override { color = value; }

    Color color;
    Vec2 size = Vec2::one();

private:
    AssetRef<Material> defaultMaterial() const override { return Material::standardBlended(SoftShape::Disc); }
};

}  // namespace corvane
