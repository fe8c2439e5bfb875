/*
 * Gives picture tests a small screen, a camera from above and helpers to fill the scene, so that a
 * test can ask for the colour at a point of the ground. A test adds boxes with painted materials,
 * calls draw() to capture the screen and compares at() with IsColor.
 */
#pragma once

#include <ostream>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"

namespace corvane {

inline void PrintTo(const Pixel& pixel, std::ostream* out) { *out << pixel.toColor().toHex(); }

// Allows each channel to be off by 4 of 255, so that rounding in the renderer does not fail a
// test.
MATCHER_P(IsColor, rgb, Color::fromRgb(rgb).toHex()) {
    const Pixel wanted = Pixel::from(Color::fromRgb(rgb));
    return std::abs(arg.r - wanted.r) <= 4 && std::abs(arg.g - wanted.g) <= 4 && std::abs(arg.b - wanted.b) <= 4;
}

/// A black screen of 200 x 100 pixels, whose camera looks straight down on x -10..10 and z -5..5, with z upward.
class PictureTest : public EngineTest {
protected:
    PictureTest() {
        Screen::setDisplaySize(200, 100);
        camera = spawnWith<Camera>("Camera");
        camera->object().setPosition({0, 50, 0});
        camera->object().setEulerAngles({90, 0, 0});
        // The view's height is left at its default, on which the 10 pixels per unit in at()
        // depend.
        camera->orthographic = true;
        camera->backgroundColor = Color::black();
    }

    Ref<MeshRenderer> addBox(Vec3 position, Vec3 size, AssetRef<Material> material = {}) {
        const Ref<MeshRenderer> box = spawnWith<MeshRenderer>("Box");
        box->object().setPosition(position);
        box->object().setLocalScale(size);
        box->setMesh(Mesh::cube());
        box->setMaterial(std::move(material));
        return box;
    }
    // One thick and centred at -0.5, so its top lies at y 0; 40 wide, it fills the whole view.
    Ref<MeshRenderer> addGround(AssetRef<Material> material) { return addBox({0, -0.5f, 0}, {40, 1, 40}, material); }

    static AssetRef<Material> paint(std::uint32_t rgb, Blend blend = Blend::Opaque, float alpha = 1) {
        AssetRef<Material> material = Material::create(Shader::Unlit, blend);
        material->setColor(Color::fromRgb(rgb).withAlpha(alpha));
        return material;
    }

    // Later changes to the scene do not show in at() until this is called again. Point (2, 1) is
    // read from pixel (120, 40).
    void draw() { picture = Graphics::get().capture(); }
    /// What the last picture shows above a point of the ground.
    Pixel at(float x, float z) const { return picture.at(toInt(100 + 10 * x), toInt(50 - 10 * z)); }
    static int drawCalls() { return Graphics::get().stats().drawCalls; }

    Ref<Camera> camera;
    PixelImage picture;
};

}  // namespace corvane
