#pragma once

#include <optional>

#include "engine/render/canvas_draw_list.h"
#include "engine/ui/text/font_library.h"

namespace corvane {

class Atlas;
class Material;
class Sprite;

/// What graphics draw with. Rectangles and points are in the graphic's own space.
/// Upright quads are cut to their mask here, so that masks cost no draw calls and hidden rows of a list no pixels.
class UiPainter {
public:
    /// What an object takes over from those above it. Lengths are in the list's space.
    struct Setting {
        Color shade;
        Vec2 offset;
        std::optional<Rect> clip;
    };

    /// `density` is the screen pixels per canvas unit.
    UiPainter(CanvasDrawList& list, Atlas& atlas, float density) : _list(list), _atlas(atlas), _density(density) {}

    /// Starts a graphic.
    void begin(const Mat4& localToList, const Setting& setting, const Material* material);

    /// False when the mask hides all of it.
    bool isVisible(const Rect& area) const;

    void box(const Rect& area, Color color);
    void texture(const Texture& texture, const Rect& area, Color color);
    /// Stretches a sprite over `area`. Only what lies in `part` is drawn.
    void sprite(const Sprite& sprite, const Rect& area, Color color, std::optional<Rect> part = {});
    /// The sector of a sprite, or of a plain rectangle, between two angles in degrees clockwise from the top.
    void sector(const Sprite* sprite, const Rect& area, Color color, float from, float to);
    void glyph(Glyph glyph, Vec2 origin, float size, Color color, float outline = 0);
    void renderer(Renderer& renderer, const std::optional<Rect>& clip);

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    float densityFor(const Sprite& sprite, const Rect& area) const;
    /// Moves a point to the nearest pixel corner when the graphic is shown pixel for pixel.
    Vec2 snapped(Vec2 point) const;
    void quad(const Rect& area, const Rect& uv, Color color, const Texture& texture);
    void emit(const std::array<Corner, 4>& corners, Color color, const Texture& texture);

    CanvasDrawList& _list;
    Atlas& _atlas;
    float _density;

    Mat4 _localToList;
    Surface _surface;
    Color _shade;
    bool _isPixelAligned = false;
    /// One or the other: an upright graphic's mask in its own space, or the mask that the list has to apply.
    std::optional<Rect> _localClip;
    std::optional<Rect> _listClip;
};

}  // namespace corvane
