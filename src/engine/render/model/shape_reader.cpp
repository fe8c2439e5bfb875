/*
 * Turns one entry of a shape list into a Shape, with its colours resolved. readShape first finds
 * which kind is given, whose key also holds the dimensions, then reads the axis, as the dimensions
 * depend on it, and after that the modifiers and the paint. ColorNames is a chain of maps searched
 * from the innermost outwards; it stores pointers, so the nodes it was made from have to stay
 * alive while it is used. The seed isn't filled in here but by the caller.
 */
#include "engine/render/model/shape_reader.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/data/codec.h"
#include "engine/render/model/shape_facets.h"

namespace corvane {
namespace {

constexpr int kMostSides = 64;
constexpr float kRockShade = 0.06f;

// A new kind needs its key here and in the list in kindOf, a case in readDimensions, and one in
// hullOf.
constexpr std::pair<std::string_view, ShapeKind> kKinds[] = {
    {"box", ShapeKind::Box},      {"wedge", ShapeKind::Wedge},   {"cylinder", ShapeKind::Cylinder},
    {"cone", ShapeKind::Cone},    {"sphere", ShapeKind::Sphere}, {"dome", ShapeKind::Dome},
    {"torus", ShapeKind::Torus},  {"lathe", ShapeKind::Lathe},   {"extrusion", ShapeKind::Extrusion},
    {"tube", ShapeKind::Tube},    {"rock", ShapeKind::Rock},     {"cliff", ShapeKind::Cliff},
    {"ground", ShapeKind::Ground}};

const std::pair<std::string_view, ShapeKind>& kindOf(const DataNode& node) {
    node.allowOnly({"box",       "wedge",   "cylinder",  "cone",  "sphere", "dome",  "torus", "lathe",
                    "extrusion", "tube",    "rock",      "cliff", "ground", "at",    "turn",  "scale",
                    "mirror",    "repeat",  "seed",      "axis",  "to",     "depth", "sides", "rings",
                    "arc",       "taper",   "lean",      "bevel", "jitter", "color", "fade",  "top",
                    "bands",     "patches", "patchSize", "shade", "glow",   "team",  "ragged"});
    const auto isGiven = [&](const auto& kind) { return node.find(kind.first) != nullptr; };
    if (std::ranges::count_if(kKinds, isGiven) != 1) node.fail("expected exactly one kind of shape, such as 'box'");
    return *std::ranges::find_if(kKinds, isGiven);
}

template <class Point>
std::vector<Point> readPoints(const DataNode& node, std::size_t least) {
    if (node.items().size() < least) node.failExpecting("at least " + std::to_string(least) + " points");
    return fromData<std::vector<Point>>(node);
}

int readCount(const DataNode& node, const char* key, int least) {
    const DataNode* given = node.find(key);
    // 0 means not given and leaves the number to the hull.
    if (!given) return 0;
    if (given->asInt() < least || given->asInt() > kMostSides) {
        given->failExpecting("a number from " + std::to_string(least) + " to " + std::to_string(kMostSides));
    }
    return given->asInt();
}

/// Sizes are written in the model's x, y and z whatever the axis; round shapes go by radius.
void readDimensions(Shape& shape, const DataNode& value, const DataNode& node) {
    switch (shape.kind) {
        case ShapeKind::Box:
        case ShapeKind::Wedge:
        case ShapeKind::Rock:
        // The swap puts the length into y, where deform expects it, and orient swaps back: a box
        // of 4, 1, 2 along x is stored as 1, 4, 2.
        case ShapeKind::Cliff: shape.size = swapWithY(fromData<Vec3>(value), shape.axis); break;
        case ShapeKind::Sphere: shape.size = swapWithY(fromData<Vec3>(value), shape.axis) * 2; break;
        case ShapeKind::Dome:
            shape.size = swapWithY(fromData<Vec3>(value), shape.axis) * 2;
            // Only the height is halved again, as a dome rises by one radius: 3, 2, 3 along y
            // becomes 6, 2, 6.
            shape.size.y /= 2;
            break;
        case ShapeKind::Cylinder:
        case ShapeKind::Cone: {
            const Vec2 radiusAndHeight = fromData<Vec2>(value);
            shape.size = {radiusAndHeight.x * 2, radiusAndHeight.y, radiusAndHeight.x * 2};
            break;
        }
        case ShapeKind::Torus: {
            const Vec2 radii = fromData<Vec2>(value);
            shape.size = Vec3{radii.x, radii.y, radii.y} * 2;
            break;
        }
        case ShapeKind::Lathe: shape.outline = readPoints<Vec2>(value, 2); break;
        case ShapeKind::Extrusion:
            shape.outline = readPoints<Vec2>(value, 3);
            shape.size.y = node.at("depth").asFloat();
            // A side view is drawn with forward to the right and up at the top.
            if (shape.axis == ShapeAxis::X) {
                for (Vec2& corner : shape.outline) std::swap(corner.x, corner.y);
            }
            break;
        case ShapeKind::Tube: shape.path = readPoints<Vec4>(value, 2); break;
        case ShapeKind::Ground: shape.size = fromData<Vec3>(value); break;
    }
}

std::vector<Color> readColors(const DataNode& node, const char* key, const ColorNames& colors) {
    std::vector<Color> list;
    if (const DataNode* names = node.find(key)) {
        for (const DataNode& name : names->items()) list.push_back(colors.resolve(name));
    }
    return list;
}

void readPaint(Paint& paint, const DataNode& node, const ColorNames& colors) {
    paint.bands = readColors(node, "bands", colors);
    paint.patches = readColors(node, "patches", colors);
    // `color` is needed only without bands, which take its place.
    if (paint.bands.empty()) paint.color = colors.resolve(node.at("color"));
    if (const DataNode* fade = node.find("fade")) paint.fade = colors.resolve(*fade);
    if (const DataNode* top = node.find("top")) paint.top = colors.resolve(*top);
    readIfGiven(node, "patchSize", paint.patchSize);
    readIfGiven(node, "shade", paint.shade);
    readIfGiven(node, "glow", paint.glow);
    readIfGiven(node, "team", paint.team);
    // The default is above 0, so a bad value must come from the node, and at() finds it to report.
    // Patch noise divides by this size.
    if (paint.patchSize <= 0) node.at("patchSize").failExpecting("a size above 0");
}

}  // namespace

ColorNames ColorNames::withInner(const DataNode& owner, const char* key) const {
    ColorNames names = *this;
    // Works on a copy, so a nested node's names stay out of its siblings'.
    if (const DataNode* map = owner.find(key)) names.innermostFirst.insert(names.innermostFirst.begin(), map);
    return names;
}

Color ColorNames::resolve(const DataNode& name) const {
    if (!name.isText()) return fromData<Color>(name);

    // In "shell*0.8" only the name is looked up; the shade applies to whatever it stands for.
    const std::string text = name.asText();
    // Without a suffix the search gives npos, which min cuts to the length of the whole text.
    const std::size_t nameEnd = std::min(text.find_first_of("*/"), text.size());
    for (auto map = innermostFirst.begin(); map != innermostFirst.end(); ++map) {
        const DataNode* meaning = (*map)->find(text.substr(0, nameEnd));
        if (!meaning) continue;
        // The meaning is looked up only in the maps further out, which ends the recursion and lets
        // a map say `red: red*0.8` without referring to itself.
        ColorNames outer;
        outer.innermostFirst.assign(map + 1, innermostFirst.end());
        // The suffix is put back behind the colour found, so the shade applies to that, and the
        // location stays that of the name as written.
        DataNode shaded = outer.resolve(*meaning).toHex() + text.substr(nameEnd);
        shaded.location = name.location;
        return fromData<Color>(shaded);
    }
    return fromData<Color>(name);
}

Shape readShape(const DataNode& node, const ColorNames& colors) {
    const auto& [key, kind] = kindOf(node);
    Shape shape{.kind = kind};
    if (const DataNode* axis = node.find("axis")) shape.axis = readAxis(*axis);
    readDimensions(shape, node.at(key), node);

    if (const DataNode* to = node.find("to")) {
        Vec3 start;
        readIfGiven(node, "at", start);
        // `to` is in the parent's space but the shape is moved to `at` later, so the start is
        // taken off: from 1, 0, 0 to 1, 3, 0 leaves 0, 3, 0.
        shape.reach = fromData<Vec3>(*to) - start;
    }
    readIfGiven(node, "taper", shape.taper);
    shape.sides = readCount(node, "sides", kind == ShapeKind::Ground ? 1 : 3);
    shape.rings = readCount(node, "rings", 1);
    readIfGiven(node, "arc", shape.arc);
    readIfGiven(node, "lean", shape.lean);
    readIfGiven(node, "bevel", shape.bevel);
    readIfGiven(node, "jitter", shape.jitter);
    readIfGiven(node, "ragged", shape.ragged);
    if (shape.arc <= 0 || shape.arc > 360) node.at("arc").failExpecting("an angle above 0 and at most 360");

    // Set before the paint is read, so a `shade` in the node wins.
    if (kind == ShapeKind::Rock || kind == ShapeKind::Cliff) shape.paint.shade = kRockShade;
    readPaint(shape.paint, node, colors);
    return shape;
}

ShapeAxis readAxis(const DataNode& node) {
    const std::string name = node.asText();
    if (name != "x" && name != "y" && name != "z") node.failExpecting("x, y or z");
    // Relies on X, Y and Z being declared in that order: 'y' - 'x' is 1, which is Y.
    return static_cast<ShapeAxis>(name[0] - 'x');
}

}  // namespace corvane
