#pragma once

#include <array>
#include <vector>

#include "engine/physics/detail/aabb.h"

namespace corvane::physics {

struct Fixture;

/// A height-balanced tree of boxes. Its nodes are recycled and its shape depends only on the order of the calls, so
/// switching pooled objects on and off allocates nothing and a run repeats exactly.
class BoundsTree {
public:
    static constexpr int kNone = -1;

    /// Returns the leaf, which is what `remove` takes.
    int insert(Fixture& fixture, const Aabb& box);
    void remove(int leaf);

    /// Calls `visit(Fixture&)` for each leaf that overlaps the box.
    template <typename Visit>
    void query(const Aabb& box, Visit visit) const {
        walk([&](const Aabb& node) { return node.overlaps(box); }, visit);
    }

    /// Calls `visit(Fixture&)` for each leaf on the path. The visitor may shorten `length` as it finds hits.
    template <typename Visit>
    void cast(const AabbPath& path, const float& length, Visit visit) const {
        walk([&](const Aabb& node) { return !path.through(node, length).isEmpty(); }, visit);
    }

private:
    struct Node {
        Aabb box;
        Fixture* fixture = nullptr;
        int parent = kNone;
        std::array<int, 2> children{kNone, kNone};
        int height = 0;
    };

    template <typename Accept, typename Visit>
    void walk(Accept accept, Visit& visit) const {
        if (root == kNone) return;
        // A balanced tree this deep would not fit in memory.
        constexpr int kMaxHeight = 128;
        int stack[kMaxHeight];
        int size = 0;
        stack[size++] = root;
        while (size > 0) {
            const Node& node = nodes[stack[--size]];
            if (!accept(node.box)) continue;
            if (node.fixture) {
                visit(*node.fixture);
            } else {
                stack[size++] = node.children[1];
                stack[size++] = node.children[0];
            }
        }
    }

    int add(const Node& node);
    int cheapestSibling(const Aabb& box) const;
    void replaceChild(int parent, int from, int to);
    void refit(int index);
    int balance(int index);
    void repairUpFrom(int index);

    std::vector<Node> nodes;
    std::vector<int> spareNodes;
    int root = kNone;
};

}  // namespace corvane::physics
