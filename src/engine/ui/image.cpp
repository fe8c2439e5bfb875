/*
 * Draws pictures into UI rectangles through the painter. An image first settles its area, then
 * picks one painter call by what it has to show and how it is filled. A star field keeps no stars
 * between frames but works them out again from its seed, so drawing changes nothing in the
 * component.
 */
#include "engine/ui/image.h"

#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/scene/describe.h"
#include "engine/ui/paint/ui_painter.h"

namespace corvane {
namespace {

/// The largest rectangle of that shape in the middle of `area`.
Rect fitted(Vec2 shape, const Rect& area) {
    // The tighter side decides: a shape of 200 by 100 in an area of 100 by 100 is scaled by
    // min(0.5, 1) to 100 by 50. Neither side of the shape may be 0, as both are divisors.
    return Alignment{}.place(shape * std::min(area.width / shape.x, area.height / shape.y), area);
}

}  // namespace

void Graphic::describe(Type<Graphic>& type) {
    DESCRIBE_FIELDS(type, _color, blocksTaps, material);
    DESCRIBE_METHODS(type, setColor);
}

void Image::describe(Type<Image>& type) {
    type.base<Graphic>();
    DESCRIBE_FIELDS(type, sprite, icon, keepAspect, fill, _fillAmount, fillOrigin, clockwise);
    DESCRIBE_METHODS(type, setFillAmount);
}

void Image::useNativeSize() {
    if (sprite) uiRect().setSize(sprite->size);
}

Rect Image::filledPart(const Rect& whole) const {
    Vec2 size = whole.size();
    if (fill == ImageFill::horizontal) size.x *= _fillAmount;
    if (fill == ImageFill::vertical) size.y *= _fillAmount;
    // Any origin but 0 counts as right or top. A quarter of a 200 wide area with origin 1 is its
    // last 50 units. Without a linear fill the size is untouched, so this gives the whole.
    return Alignment{fillOrigin == 0 ? Vec2::zero() : Vec2::one()}.place(size, whole);
}

void Image::draw(UiPainter& painter) {
    const Rect area = keepAspect && sprite ? fitted(sprite->size, uiRect().rect()) : uiRect().rect();
    // A sprite wins over an icon, and an icon ignores the fill.
    if (!sprite && !icon.empty()) {
        const float size = std::min(area.width, area.height);
        const Vec2 origin = area.center() - Vec2{0.5f, FontLibrary::kIconCentre} * size;
        if (const auto glyph = runState<FontLibrary>().icon(icon.name)) painter.glyph(*glyph, origin, size, color());
    } else if (fill == ImageFill::radial && _fillAmount < 1) {
        const float sweep = 360 * _fillAmount;
        // Degrees run clockwise from the top. The sector is drawn from start upwards, so an
        // anticlockwise fill starts its sweep earlier: a quarter from the right (90) covers 0 to
        // 90.
        const float start = 90 * static_cast<float>(fillOrigin) - (clockwise ? 0 : sweep);
        painter.sector(sprite.get(), area, color(), start, start + sweep);
    } else if (!sprite) {
        painter.box(filledPart(area), color());
    } else if (fill == ImageFill::none || _fillAmount >= 1 || sprite->isSliced()) {
        painter.sprite(*sprite, filledPart(area), color());
    } else {
        // The sprite is laid over the full area and only cut to the filled part, so the picture
        // isn't squeezed as the fill changes.
        painter.sprite(*sprite, area, color(), filledPart(area));
    }
}

void RawImage::describe(Type<RawImage>& type) {
    type.base<Graphic>();
    DESCRIBE_FIELDS(type, texture, keepAspect);
}

void RawImage::draw(UiPainter& painter) {
    if (!texture) return;
    const Vec2 shape{static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    painter.texture(*texture, keepAspect ? fitted(shape, uiRect().rect()) : uiRect().rect(), color());
}

void Starfield::describe(Type<Starfield>& type) {
    type.base<Graphic>();
    DESCRIBE_FIELDS(type, sprite, count, sizes, seed);
}

void Starfield::draw(UiPainter& painter) {
    constexpr float kSizeBias = 5;
    constexpr float kTwinkleDepth = 0.3f;
    constexpr float kFastestTwinkle = 2.5f;  // Radians a second.
    if (!sprite) return;

    const Rect area = uiRect().rect();
    // The same seed each frame gives the same stars. One more or one fewer number drawn per star,
    // or another order, would rearrange the field.
    RandomGenerator luck(static_cast<std::uint64_t>(seed));
    for (int i = 0; i < count; ++i) {
        const Vec2 centre = area.min() + area.size() * Vec2{luck.value(), luck.value()};
        // The power pushes sizes down: a draw of 0.5 becomes about 0.03, which between 6 and 32
        // gives about 6.8.
        const float size = lerp(sizes.x, sizes.y, std::pow(luck.value(), kSizeBias));
        const float phase = static_cast<float>(i) + Time::realNow() * luck.range(0.f, kFastestTwinkle);
        // Swings between 0.4 and 1 times the field's own alpha.
        const float brightness = 1 - kTwinkleDepth * (1 + std::sin(phase));
        painter.sprite(*sprite, Rect{centre.x, centre.y, 0, 0}.expanded(size / 2),
                       color().withAlpha(alpha() * brightness));
    }
}

}  // namespace corvane
