#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/icon_name.h"
#include "engine/ui/sprite.h"

namespace corvane {

CORVANE_ENUM(ImageFill, none, horizontal, vertical, radial);

/// Shows a sprite (nine-sliced if it has borders), else an icon of the icon font, else a plain rectangle.
class Image : public Graphic {
public:
    static void describe(Type<Image>& type);

    float fillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void setFillAmount(float amount) { _fillAmount = amount > 0 ? clamp01(amount) : 0; }

    /// Gives the rectangle the sprite's own size.
    void useNativeSize();

    void draw(UiPainter& painter) override;

    AssetRef<Sprite> sprite;
    IconName icon;
    bool keepAspect = false;
    /// Shows only `fillAmount` of the picture. A sliced sprite shrinks and keeps both ends; others are cut.
    ImageFill fill = ImageFill::none;
    /// Linear fills grow from the left or bottom (0), or from the right or top (1).
    /// Radial ones start at the top (0), right (1), bottom (2) or left (3).
    int fillOrigin = 0;
    bool clockwise = true;

private:
    Rect filledPart(const Rect& whole) const;

    float _fillAmount = 1;
};

/// Shows a texture, such as a camera's picture. Without one it draws nothing.
class RawImage : public Graphic {
public:
    static void describe(Type<RawImage>& type);

    void draw(UiPainter& painter) override;

    AssetRef<Texture> texture;
    bool keepAspect = false;
};

/// Twinkling copies of a sprite strewn over the rectangle.
class Starfield : public Graphic {
public:
    static void describe(Type<Starfield>& type);

    Starfield() { blocksTaps = false; }

    void draw(UiPainter& painter) override;

private:
    AssetRef<Sprite> sprite;
    int count = 150;
    /// The smallest and the largest. Most are small.
    Vec2 sizes{6, 32};
    int seed = 0;
};

}  // namespace corvane
