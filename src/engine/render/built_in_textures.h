#pragma once

#include <array>
#include <optional>

#include "engine/render/surface.h"
#include "engine/render/texture.h"

namespace corvane {

/// The textures that the shaders fall back on, each painted when it is first needed.
class BuiltInTextures {
public:
    /// Plain white for SoftShape::None.
    const Texture& shape(SoftShape shape);
    /// Tiling noise, in the red channel.
    const Texture& clouds();
    const Texture& nebulaPalette();

private:
    std::array<std::optional<Texture>, static_cast<int>(SoftShape::Ring) + 1> _shapes;
    std::optional<Texture> _clouds;
    std::optional<Texture> _nebulaPalette;
};

}  // namespace corvane
