#pragma once

#include <span>
#include <vector>

#include "engine/core/curve.h"
#include "engine/render/renderer.h"

namespace corvane {

/// What lines and trails share: a strip through a row of points, whose width and colour change along its length.
class Ribbon : public Renderer {
public:
    static void describe(Type<Ribbon>& type);

    Bounds bounds() const override;
    void submit(RenderQueue& queue) override;

    void setWidth(float width) { startWidth = endWidth = width; }
    void setColor(const Color& color) { startColor = endColor = color; }

    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    Color startColor;
    Color endColor;
    /// Lies level, as a mark on the ground, where it faces the camera otherwise.
    bool flat = false;

protected:
    virtual int pointCount() const = 0;
    /// In world space.
    virtual Vec3 pointAt(int index) const = 0;

private:
    AssetRef<Material> defaultMaterial() const override { return Material::standardBlended(SoftShape::Band); }
    /// A unit vector along the strip, which runs on smoothly where a closed strip meets itself.
    Vec3 directionAt(int index) const;
};

}  // namespace corvane
