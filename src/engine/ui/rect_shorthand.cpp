/*
 * Expands a short rectangle description into a position and the anchors, pivot and size of a
 * `UiRect`. The anchors are read first, as an axis on which they differ takes its size from the
 * margins and its default pivot from the middle. The pivot must be final before the position is
 * computed, since it weighs the margins.
 */
#include "engine/ui/rect_shorthand.h"

#include "engine/data/codec.h"
#include "engine/ui/placement.h"

namespace corvane {
namespace {

constexpr Vec2 kDefaultSize{100, 100};

struct Anchors {
    Vec2 min;
    Vec2 max;
};

constexpr std::pair<std::string_view, Anchors> kStretchingAnchors[] = {
    {"fill", {{0, 0}, {1, 1}}},         {"top-edge", {{0, 1}, {1, 1}}},   {"bottom-edge", {{0, 0}, {1, 0}}},
    {"left-edge", {{0, 0}, {0, 1}}},    {"right-edge", {{1, 0}, {1, 1}}}, {"row", {{0, 0.5f}, {1, 0.5f}}},
    {"column", {{0.5f, 0}, {0.5f, 1}}},
};

Anchors readAnchors(const DataNode* node) {
    // Four numbers are the lower and then the upper anchor. Other values are tried as a stretching
    // name first, and last as an alignment, which also reports unknown names.
    if (node && node->isList() && node->items().size() == 4) {
        const Vec4 corners = fromData<Vec4>(*node);
        return {corners.xy(), {corners.z, corners.w}};
    }
    for (const auto& [name, anchors] : kStretchingAnchors) {
        if (node && node->isText() && node->asText() == name) return anchors;
    }
    const Vec2 point = (node ? fromData<Alignment>(*node) : Alignment{}).point;
    return {point, point};
}

template <class T>
T valueOr(const DataNode& map, std::string_view key, T fallback) {
    const DataNode* node = map.find(key);
    return node ? fromData<T>(*node) : fallback;
}

Vec2 readSize(const DataNode& map) {
    Vec2 size = kDefaultSize;
    if (const DataNode* node = map.find("size")) {
        size = node->isNumber() ? Vec2::one() * node->asFloat() : fromData<Vec2>(*node);
    }
    // `width` and `height` win over `size`: a size of 50 with a height of 20 gives 50 by 20.
    return {valueOr(map, "width", size.x), valueOr(map, "height", size.y)};
}

}  // namespace

DataNode expandRect(const DataNode& value) {
    // A bare value is short for a map with only an anchor.
    const DataNode map = value.isMap() ? value : DataNode::map({{"anchor", value}});
    map.allowOnly({"anchor", "pivot", "at", "size", "width", "height", "margin"});

    const Anchors anchors = readAnchors(map.find("anchor"));
    const Insets margin = valueOr(map, "margin", Insets{});
    Vec2 pivot = anchors.min;
    Vec2 sizeDelta = readSize(map);
    for (const int axis : {0, 1}) {
        if (anchors.min[axis] == anchors.max[axis]) continue;
        pivot[axis] = 0.5f;
        // Relative to the distance between the anchors: margins of 10 left and 30 right give -40.
        sizeDelta[axis] = -margin.total()[axis];
    }
    pivot = valueOr(map, "pivot", Alignment{pivot}).point;
    // With those margins and a pivot of 0.5, x is 10 - 40 * 0.5 = -10, which leaves exactly 10
    // free at the left and 30 at the right.
    const Vec2 position = valueOr(map, "at", Vec2{}) + Vec2{margin.left, margin.bottom} - margin.total() * pivot;

    DataNode fields = DataNode::map({{"anchorMin", toData(anchors.min)},
                                     {"anchorMax", toData(anchors.max)},
                                     {"pivot", toData(pivot)},
                                     {"sizeDelta", toData(sizeDelta)}});
    fields.location = value.location;
    return DataNode::map({{"at", toData(Vec3::fromXY(position))}, {"UiRect", fields}});
}

}  // namespace corvane
