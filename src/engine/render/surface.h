#pragma once

#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/core/vector.h"

namespace corvane {

class Texture;

/// Lit: vertex colours under the key, sky and rim lights. Unlit: vertex colours times the texture. Shield: see-through
/// with a bright outline. Backdrop: a nebula with stars. Vignette: the post effect.
CORVANE_ENUM(Shader, Lit, Unlit, Shield, Backdrop, Vignette);

/// Multiply darkens what is behind by the colour, as far as the alpha says.
CORVANE_ENUM(Blend, Opaque, Alpha, Additive, Multiply);

/// Built-in white textures that fade out: a round glow, a disc with a soft edge, a band that is soft along its top
/// and bottom, a thin ring.
CORVANE_ENUM(SoftShape, None, Dot, Disc, Band, Ring);

/// Lower orders are drawn first.
inline constexpr int kOpaqueOrder = 2000;
inline constexpr int kTransparentOrder = 3000;

/// How triangles are drawn, worked out from a material for one frame. Equal surfaces share a draw call.
struct Surface {
    Shader shader = Shader::Unlit;
    Blend blend = Blend::Alpha;
    int order = kTransparentOrder;
    bool depthTest = true;
    bool doubleSided = true;
    bool fog = true;
    /// Must outlive the frame.
    const Texture* texture = nullptr;
    /// Stands in for a missing texture.
    SoftShape shape = SoftShape::None;
    /// Offset in x and y, scale in z and w.
    Vec4 textureTransform{0, 0, 1, 1};
    /// For a vignette, how much of the middle stays clear.
    float rim = 1;
    float glow = 0;
    /// Drains the colour, for things that are locked.
    bool grey = false;
    /// A band of light that sweeps across: its strength, and how far it has come from 0 to 1.
    float shine = 0;
    float shineProgress = 0;
    /// Nothing is drawn farther than w from xyz; a negative w cuts nothing.
    Vec4 clipSphere{0, 0, 0, -1};

    bool operator==(const Surface&) const = default;
};

/// The colours that may differ between things that share a draw call.
struct Tint {
    Color color{1, 1, 1, 1};
    /// White is no flash.
    Color hit{1, 1, 1, 1};
    /// Replaces the colour of team vertices, as far as its alpha says.
    Color team{1, 1, 1, 0};
};

}  // namespace corvane
