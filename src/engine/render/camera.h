#pragma once

#include "engine/core/geometry.h"
#include "engine/core/mat4.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace corvane {

/// What a camera wipes before it draws. Depth keeps the picture of earlier cameras.
CORVANE_ENUM(CameraClear, Color, Depth, Nothing);

/// World: the key light, fog and ground shadows of the global shader values. Studio: a light over the camera's left
/// shoulder and nothing else, for menus and icons.
CORVANE_ENUM(Lighting, World, Studio);

/// Looks along its object's forward. Enabled cameras draw each frame in order of `depth`, those with a texture first.
class Camera : public Component {
public:
    static void describe(Type<Camera>& type);

    /// The first enabled camera whose object is tagged "MainCamera".
    static Ref<Camera> main();

    /// The size of the target texture, or else of the screen.
    Vec2 pixelSize() const;
    float aspect() const;
    Mat4 viewProjection() const;

    /// Viewport points run from (0, 0) at the bottom left to (1, 1), screen points are in pixels. In both, z is the
    /// distance in front of the camera.
    Vec3 worldToViewportPoint(Vec3 point) const;
    Vec3 worldToScreenPoint(Vec3 point) const;
    Vec3 viewportToWorldPoint(Vec3 point) const;
    Vec3 screenToWorldPoint(Vec3 point) const;
    Vec3 screenToViewportPoint(Vec3 point) const;
    Vec3 viewportToScreenPoint(Vec3 point) const;
    /// The ray starts on the near plane.
    Ray screenPointToRay(Vec2 point) const;
    Ray viewportPointToRay(Vec2 point) const;

    /// Draws into `targetTexture` now, also while disabled.
    void render();

    bool orthographic = false;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;
    LayerMask cullingMask = LayerMask::all();
    CameraClear clear = CameraClear::Color;
    Color backgroundColor{0.043f, 0.071f, 0.149f, 1};
    Lighting lighting = Lighting::World;
    /// Lets the world fall away around "_playerpos" as "_ATTENUATE" and "_RADIUS" say. Conversions ignore it.
    bool curvedWorld = false;
    /// Off for a picture that is shown on its own, whose edge would cut the halos of what glows near it.
    bool halos = true;
    AssetRef<RenderTexture> targetTexture;
    /// A Vignette material, drawn over this camera's picture.
    AssetRef<Material> postEffect;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    /// Half the width and height of the view at a distance.
    Vec2 halfExtentAt(float distance) const;
};

}  // namespace corvane
