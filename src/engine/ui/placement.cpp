/*
 * Reads insets and alignments from content in their short and long forms, and fails at the node
 * when the form is not one of them.
 */
#include "engine/ui/placement.h"

#include "engine/core/suggestion.h"
#include "engine/data/codec.h"

namespace corvane {

Insets Insets::fromData(const DataNode& node) {
    if (node.isNumber()) return {node.asFloat(), node.asFloat(), node.asFloat(), node.asFloat()};
    const auto lengths = corvane::fromData<std::vector<float>>(node);
    // Two numbers are x and y, so [8, 4] gives 8 at the left and right and 4 at the top and
    // bottom.
    if (lengths.size() == 2) return {lengths[0], lengths[0], lengths[1], lengths[1]};
    if (lengths.size() != 4) node.failExpecting("a number, [x, y] or [left, right, top, bottom]");
    return {lengths[0], lengths[1], lengths[2], lengths[3]};
}

Alignment Alignment::fromData(const DataNode& node) {
    static const std::vector<std::string> kNames = {"bottom-left", "bottom",   "bottom-right", "left",     "center",
                                                    "right",       "top-left", "top",          "top-right"};
    if (node.isList()) return {corvane::fromData<Vec2>(node)};
    const auto found = std::ranges::find(kNames, node.asText());
    if (found == kNames.end()) node.fail(unknownName("alignment", node.asText(), kNames));
    // Relies on `kNames` holding rows of three from the bottom up: `top-left` is index 6, so row
    // 2, column 0 and the point (0, 1).
    const auto [row, column] = std::div(static_cast<int>(found - kNames.begin()), 3);
    return {Vec2{static_cast<float>(column), static_cast<float>(row)} / 2};
}

}  // namespace corvane
