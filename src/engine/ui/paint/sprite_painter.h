#pragma once

#include <span>

#include "engine/render/pixel_image.h"
#include "engine/ui/paint/sprite_layer.h"

namespace corvane {

class FontLibrary;

/// Paints layers, first one lowest, at about `density` pixels per unit: the sprite's `size` is rounded to whole pixels,
/// and `margin` pixels are added on every side for what reaches beyond it.
PixelImage paintLayers(std::span<const SpriteLayer> layers, Vec2 size, float density, int margin, FontLibrary& fonts);

}  // namespace corvane
