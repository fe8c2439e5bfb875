/*
 * Writes boxes, textures, sprites, sectors and glyphs as textured quads into a draw list. `begin`
 * has to run first for each graphic, as it sets the transform, surface, tint and clip that the
 * drawing calls read. Rectangles go through `quad`, which cuts them and their texture coordinates
 * to the local clip, and then through `emit`, which tints, transforms and writes the four
 * vertices. Sectors are made of triangles, so they skip `quad` and leave any cutting to the list's
 * clip.
 */
#include "engine/ui/paint/ui_painter.h"

#include "engine/render/material.h"
#include "engine/ui/paint/atlas.h"
#include "engine/ui/sprite.h"

namespace corvane {
namespace {

constexpr float kTolerance = 1e-4f;

/// The four lines that divide one axis of a nine-sliced picture: where they are drawn, and where they lie in it (0..1).
struct Slices {
    std::array<float, 4> position;
    std::array<float, 4> share;
};

/// The piece of texture coordinates `uv` (y down) that matches the piece `part` of `area` (y up).
Rect matchingUv(const Rect& area, const Rect& part, const Rect& uv) {
    // Texture units per unit of `area`, which must not be empty. The y axes run opposite ways, so
    // the top of `part` gives the smallest v: in an area 10 high with uv 0..1, a part from 5 to 10
    // starts at v 0 and is 0.5 high.
    const Vec2 scale = uv.size() / area.size();
    return {uv.x + (part.x - area.x) * scale.x, uv.y + (area.yMax() - part.yMax()) * scale.y, part.width * scale.x,
            part.height * scale.y};
}

/// How much the borders shrink so that they fit.
float borderScale(const Sprite& sprite, const Rect& area) {
    // The tolerance avoids a division by zero where an axis has no borders. One factor serves both
    // axes, so corners keep their proportions: borders of 40 in an area 20 wide give 0.5.
    const Vec2 borders = componentMax(sprite.slice.total(), Vec2::one() * kTolerance);
    return std::min({1.f, area.width / borders.x, area.height / borders.y});
}

Slices sliceAxis(const Sprite& sprite, const Atlas::SpriteCell& cell, const Rect& area, int axis) {
    const Vec2 borders =
        axis == 0 ? Vec2{sprite.slice.left, sprite.slice.right} : Vec2{sprite.slice.bottom, sprite.slice.top};
    const float pixels = cell.size[axis];
    const float pixelsPerUnit = (pixels - 2 * cell.margin) / sprite.size[axis];
    // Without borders on this axis the whole picture stretches with the area. With them, they keep
    // their own size unless they have to shrink.
    const float scale = borders == Vec2{} ? area.size()[axis] / sprite.size[axis] : borderScale(sprite, area);
    const float unitsPerPixel = scale / pixelsPerUnit;
    const float low = std::floor(borders.x * pixelsPerUnit);
    const float high = std::floor(borders.y * pixelsPerUnit);
    const float from = area.min()[axis];
    const float to = area.max()[axis];
    const float bleed = cell.margin * unitsPerPixel;
    return {{from - bleed, from + low * unitsPerPixel, to - high * unitsPerPixel, to + bleed},
            {0, (cell.margin + low) / pixels, 1 - (cell.margin + high) / pixels, 1}};
}

}  // namespace

void UiPainter::begin(const Mat4& localToList, const Setting& setting, const Material* material) {
    _localToList = localToList;
    _localToList.columns[3] += Vec4{setting.offset.x, setting.offset.y, 0, 0};
    _surface = material ? material->surface() : Surface{};
    _surface.shader = Shader::Unlit;
    _surface.fog = false;
    // An opaque surface would ignore the alpha of tints and soft edges. Other blend modes of the
    // material are kept.
    if (_surface.blend == Blend::Opaque) _surface.blend = Blend::Alpha;
    _shade = material ? setting.shade * material->tint().color : setting.shade;

    const Vec2 xAxis = _localToList.column(0).xy();
    const Vec2 yAxis = _localToList.column(1).xy();
    const Vec2 scale{xAxis.x, yAxis.y};
    // Mirroring still counts as upright, but rotation, skew and a zero scale do not: the clip is
    // divided by this scale below.
    const bool isUpright = std::abs(xAxis.y) + std::abs(yAxis.x) < kTolerance && scale.x * scale.y != 0;
    _isPixelAligned = isUpright && _list.space == CanvasDrawList::Space::Screen &&
                      distance(scale, Vec2::one() * _density) < kTolerance;

    _localClip.reset();
    _listClip = isUpright ? std::nullopt : setting.clip;
    if (isUpright && setting.clip) {
        // A negative scale swaps the ends, hence the minimum and maximum. With scale -2,
        // translation 10 and a clip from 0 to 20, the ends come out as 5 and -5.
        const Vec2 a = (setting.clip->min() - _localToList.translation().xy()) / scale;
        const Vec2 b = (setting.clip->max() - _localToList.translation().xy()) / scale;
        _localClip = Rect::fromMinMax(componentMin(a, b), componentMax(a, b));
    }
}

// Tests the local clip only, so a graphic that is not upright always passes and is left to the
// list's clip.
bool UiPainter::isVisible(const Rect& area) const { return !_localClip || _localClip->overlaps(area); }

Vec2 UiPainter::snapped(Vec2 point) const {
    if (!_isPixelAligned) return point;
    const Vec2 origin = _localToList.translation().xy();
    // Plain `_density` can stand for the whole transform here, because an aligned graphic has
    // exactly that scale. With density 2, origin 3 and point 2.25 the pixel is 7.5, which goes to
    // 8 and comes back as 2.5.
    const Vec2 pixel = origin + point * _density;
    // The nudge makes the many lengths that fall exactly between two pixels all go the same way.
    constexpr float kRounding = 0.51f;
    return (Vec2{std::floor(pixel.x + kRounding), std::floor(pixel.y + kRounding)} - origin) / _density;
}

void UiPainter::emit(const std::array<Corner, 4>& corners, Color color, const Texture& texture) {
    const Pixel shaded = Pixel::from(color * _shade);
    if (shaded.a == 0) return;
    _surface.texture = &texture;
    // Set again for each quad, as `renderer` puts a clip of its own on the same list.
    _list.setClip(_listClip);
    const std::span<QuadVertex> vertices = _list.addQuads(_surface, 1);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        vertices[i] = {_localToList.point(Vec3::fromXY(corners[i].position)), corners[i].uv, shaded};
    }
}

void UiPainter::quad(const Rect& area, const Rect& uv, Color color, const Texture& texture) {
    const Rect shown = _localClip ? area.intersection(*_localClip) : area;
    if (shown.isEmpty()) return;
    const Rect part = matchingUv(area, shown, uv);
    // The order is bottom left, top left, bottom right, top right. Lower corners take the larger
    // v.
    emit({{{shown.min(), {part.x, part.yMax()}},
           {{shown.x, shown.yMax()}, part.min()},
           {shown.max(), {part.xMax(), part.y}},
           {{shown.xMax(), shown.y}, part.max()}}},
         color, texture);
}

void UiPainter::box(const Rect& area, Color color) {
    // An empty uv rectangle gives all four vertices the same white point, so only the colour
    // shows.
    const Vec2 white = _atlas.whiteUv();
    quad(Rect::fromMinMax(snapped(area.min()), snapped(area.max())), {white.x, white.y, 0, 0}, color, _atlas.texture());
}

void UiPainter::texture(const Texture& texture, const Rect& area, Color color) {
    quad(area, {0, 0, 1, 1}, color, texture);
}

/// A sprite shown larger or smaller than its own size is painted for that, in steps of the square root of two.
float UiPainter::densityFor(const Sprite& sprite, const Rect& area) const {
    constexpr float kFewestSteps = -6;
    constexpr float kMostSteps = 4;
    // Borders are not stretched with the area, so sliced sprites stay at the plain density.
    if (sprite.isSliced()) return _density;
    const float ratio = std::sqrt(area.width * area.height / (sprite.size.x * sprite.size.y));
    // Rounding up avoids enlarging a cell that is too coarse, up to the limit of four times the
    // density. A ratio of 1.5 gives 1.17, so two steps and twice the density. The tolerance keeps
    // a ratio a hair above 1 on step 0.
    return _density * std::exp2(clamp(std::ceil(2 * std::log2(ratio) - kTolerance), kFewestSteps, kMostSteps) / 2);
}

void UiPainter::sprite(const Sprite& sprite, const Rect& area, Color color, std::optional<Rect> part) {
    const Rect placed = sprite.isSliced() ? Rect::fromMinMax(snapped(area.min()), snapped(area.max())) : area;
    // The bleed counts too, since a sprite just outside the mask can still reach into it.
    if (placed.isEmpty() || color.a <= 0 || !isVisible(placed.expanded(sprite.bleed))) return;

    const Atlas::SpriteCell& cell = _atlas.sprite(sprite, densityFor(sprite, area));
    const Slices x = sliceAxis(sprite, cell, placed, 0);
    const Slices y = sliceAxis(sprite, cell, placed, 1);
    const auto piece = [&](std::size_t left, std::size_t right, std::size_t bottom, std::size_t top) {
        const Rect whole =
            Rect::fromMinMax({x.position[left], y.position[bottom]}, {x.position[right], y.position[top]});
        const Rect shown = part ? whole.intersection(*part) : whole;
        if (shown.isEmpty()) return;
        const Rect shares = Rect::fromMinMax({x.share[left], y.share[bottom]}, {x.share[right], y.share[top]});
        // Two mappings: the shares (y up) become a piece of the cell's texture coordinates (y
        // down), and that is then narrowed to what `part` leaves.
        quad(shown, matchingUv(whole, shown, matchingUv({0, 0, 1, 1}, shares, cell.uv)), color, _atlas.texture());
    };

    if (!sprite.isSliced()) return piece(0, 3, 0, 3);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (!(cell.isHollow && row == 1 && column == 1)) piece(column, column + 1, row, row + 1);
        }
    }
}

void UiPainter::sector(const Sprite* sprite, const Rect& area, Color color, float from, float to) {
    if (area.isEmpty() || !isVisible(area)) return;
    Rect uv{_atlas.whiteUv().x, _atlas.whiteUv().y, 0, 0};
    Vec2 half = area.size() / 2;
    if (sprite) {
        const Atlas::SpriteCell& cell = _atlas.sprite(*sprite, densityFor(*sprite, area));
        uv = cell.uv;
        // The texture coordinates span the whole cell, so the rectangle has to grow by the margin
        // as well: 104 pixels with a margin of 2 make it 1.04 times as large.
        half *= cell.size / (cell.size - Vec2::one() * (2 * cell.margin));
    }
    if (_localClip) {
        const Vec2 a = _localToList.point(Vec3::fromXY(_localClip->min())).xy();
        const Vec2 b = _localToList.point(Vec3::fromXY(_localClip->max())).xy();
        const Rect drawn = Rect::fromMinMax(area.center() - half, area.center() + half);
        const bool isCut = drawn.intersection(*_localClip).size() != drawn.size();
        // Only a sector that the mask really cuts needs the list's clip.
        if (isCut) _listClip = Rect::fromMinMax(componentMin(a, b), componentMax(a, b));
    }

    const auto onEdge = [&](float degrees) {
        Vec2 direction{std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)};
        // Dividing by the larger component moves the point from the circle to the edge of the
        // square: 45 degrees gives (1, 1), and 30 degrees gives (0.58, 1).
        direction /= std::max(std::abs(direction.x), std::abs(direction.y));
        return Corner{area.center() + direction * half, uv.center() + direction * Vec2{uv.width, -uv.height} / 2};
    };
    // One triangle up to each corner of the rectangle, which lie at 45 degrees and every 90 from there.
    for (float corner = std::floor((from - 45) / 90) * 90 + 135; from < to; from = corner, corner += 90) {
        // The loop starts at the first corner past `from`: a sector from 0 to 100 becomes
        // triangles 0 to 45 and 45 to 100.
        const Corner end = onEdge(std::min(corner, to));
        // Repeating the last corner turns the quad into a triangle.
        emit({{{area.center(), uv.center()}, onEdge(from), end, end}}, color, _atlas.texture());
    }
}

void UiPainter::glyph(Glyph glyph, Vec2 origin, float size, Color color, float outline) {
    if (!isVisible(Rect{origin.x, origin.y, 0, 0}.expanded(2 * size))) return;
    // The atlas is asked in pixels, and dividing by the density below brings the cell back to
    // units.
    const Atlas::GlyphCell& cell = _atlas.glyph(glyph, size * _density, outline * _density);
    const Vec2 pen = snapped(origin);
    quad(Rect::fromMinMax(pen + cell.pixels.min() / _density, pen + cell.pixels.max() / _density), cell.uv, color,
         _atlas.texture());
}

void UiPainter::renderer(Renderer& renderer, const std::optional<Rect>& clip) {
    _list.setClip(clip);
    _list.addRenderer(renderer);
}

}  // namespace corvane
