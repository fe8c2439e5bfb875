/*
 * Reads sprite layers and their paints from data, where a paint or a set of corners may take a
 * short form, and picks colours from gradients.
 */
#include "engine/ui/paint/sprite_layer.h"

#include "engine/scene/describe.h"

namespace corvane {

Paint Paint::fromData(const DataNode& node) {
    // A list that starts with a number is a single colour, not a gradient.
    const bool isGradient = node.isList() && !node.items().empty() && !node.items().front().isNumber();
    if (isGradient) return {corvane::fromData<std::vector<Color>>(node)};
    return {{corvane::fromData<Color>(node)}};
}

Color Paint::at(float position) const {
    if (colors.empty()) return Color::clear();
    const std::size_t last = colors.size() - 1;
    // The comparison also turns NaN into 0, which keeps the index valid. With three colours, 0.75
    // gives 1.5, halfway from the second to the third.
    const float place = position > 0 ? clamp01(position) * static_cast<float>(last) : 0;
    const auto index = static_cast<std::size_t>(place);
    return lerp(colors[index], colors[std::min(index + 1, last)], place - static_cast<float>(index));
}

Corners Corners::fromData(const DataNode& node) {
    if (node.isList()) return {corvane::fromData<std::array<float, 4>>(node)};
    Corners corners;
    corners.lengths.fill(node.asFloat());
    return corners;
}

void Clouds::describe(Type<Clouds>& type) { DESCRIBE_FIELDS(type, size, seed, range); }

void SpriteLayer::describe(Type<SpriteLayer>& type) {
    DESCRIBE_FIELDS(type, box, circle, ngon, star, polygon, line, icon, size, cut, round);
    DESCRIBE_FIELDS(type, at, turn, scale, repeat, inset, ring, blur);
    DESCRIBE_FIELDS(type, fill, stroke, strokeWidth, angle, radial, glow, glowSize, clouds, alpha, blend);
}

}  // namespace corvane
