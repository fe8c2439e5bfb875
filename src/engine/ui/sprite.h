#pragma once

#include <vector>

#include "engine/data/asset.h"
#include "engine/ui/paint/sprite_layer.h"
#include "engine/ui/placement.h"

namespace corvane {

/// A picture given as layers of shapes. It is painted when first drawn, at the resolution of the screen.
class Sprite : public Asset {
public:
    static void describe(Type<Sprite>& type);

    bool isSliced() const { return slice.total() != Vec2{}; }

    /// Its natural size, in canvas units.
    Vec2 size{128, 128};
    /// The borders that keep their size when an image is stretched.
    Insets slice;
    /// How far glows and shadows may reach beyond the image's rectangle.
    float bleed = 0;
    /// Less than 1 paints fewer pixels, which is enough for large soft pictures.
    float detail = 1;
    std::vector<SpriteLayer> layers;

private:
    void onLoad() override;
};

}  // namespace corvane
