/*
 * Keeps fixtures in the leaves of a binary tree whose branches each hold two children and the box
 * around them. Inserting and removing relink a few nodes, then climb to the root, rebalancing and
 * refitting on the way. Nodes refer to each other by index, so the vector may grow, and rotations
 * leave a leaf's index unchanged until it is removed.
 */
#include "engine/physics/detail/bounds_tree.h"

#include <algorithm>
#include <cstdlib>

namespace corvane::physics {

int BoundsTree::insert(Fixture& fixture, const Aabb& box) {
    const int leaf = add({.box = box, .fixture = &fixture});
    if (root == kNone) return root = leaf;

    const int sibling = cheapestSibling(box);
    const int branch = add({.children = {sibling, leaf}});
    // Uses the sibling's old parent, so it must run before the next line overwrites that.
    replaceChild(nodes[sibling].parent, sibling, branch);
    nodes[sibling].parent = nodes[leaf].parent = branch;
    repairUpFrom(branch);
    return leaf;
}

void BoundsTree::remove(int leaf) {
    // The spare node's contents stay readable below, since nothing is added before this returns.
    spareNodes.push_back(leaf);
    if (leaf == root) {
        root = kNone;
        return;
    }
    const int branch = nodes[leaf].parent;
    const auto [first, second] = nodes[branch].children;
    const int above = nodes[branch].parent;
    replaceChild(above, branch, first == leaf ? second : first);
    spareNodes.push_back(branch);
    repairUpFrom(above);
}

int BoundsTree::add(const Node& node) {
    if (spareNodes.empty()) {
        nodes.push_back(node);
        return static_cast<int>(nodes.size()) - 1;
    }
    const int index = spareNodes.back();
    spareNodes.pop_back();
    nodes[index] = node;
    return index;
}

/// Always ends at a leaf, so that an insertion unbalances the tree by no more than one rotation mends.
int BoundsTree::cheapestSibling(const Aabb& box) const {
    // Joining a leaf costs a whole new branch, while a branch pays just for its growth. A unit
    // cube stretched to 2x1x1 counts 5 as a leaf; a 2x1x1 branch stretched to 3x1x1 counts 7 - 5 =
    // 2.
    const auto growth = [&](int index) {
        const Node& node = nodes[index];
        return node.box.joined(box).cost() - (node.fixture ? 0 : node.box.cost());
    };
    int index = root;
    while (!nodes[index].fixture) {
        const auto [first, second] = nodes[index].children;
        index = growth(first) <= growth(second) ? first : second;
    }
    return index;
}

void BoundsTree::replaceChild(int parent, int from, int to) {
    nodes[to].parent = parent;
    if (parent == kNone) {
        root = to;
    } else {
        auto& children = nodes[parent].children;
        children[children[0] == from ? 0 : 1] = to;
    }
}

void BoundsTree::refit(int index) {
    Node& node = nodes[index];
    const Node& first = nodes[node.children[0]];
    const Node& second = nodes[node.children[1]];
    node.box = first.box.joined(second.box);
    node.height = 1 + std::max(first.height, second.height);
}

/// Lifts a child that is too tall into the node's place, and returns whichever node is there afterwards.
int BoundsTree::balance(int index) {
    const auto lean = [&](int branch) {
        return nodes[nodes[branch].children[1]].height - nodes[nodes[branch].children[0]].height;
    };
    if (std::abs(lean(index)) <= 1) return index;

    const int tall = nodes[index].children[lean(index) > 0 ? 1 : 0];
    // The shorter grandchild moves down to the node. With children of heights 1 and 3 and
    // grandchildren of 1 and 2, the node drops to height 2 and the lifted child has two sides of
    // 2.
    const int shorterGrandchild = nodes[tall].children[lean(tall) > 0 ? 0 : 1];
    replaceChild(nodes[index].parent, index, tall);
    replaceChild(index, tall, shorterGrandchild);
    replaceChild(tall, shorterGrandchild, index);
    // Now the lower of the two, so it is refitted first; `repairUpFrom` refits the lifted one.
    refit(index);
    return tall;
}

void BoundsTree::repairUpFrom(int index) {
    while (index != kNone) {
        index = balance(index);
        refit(index);
        index = nodes[index].parent;
    }
}

}  // namespace corvane::physics
