/*
 * Turns what a node says about its place into one Placement for each copy, and its `mirror` into
 * scales. readRepeat checks and gathers the changes from copy to copy, which readPlacements
 * applies i times for copy i. Variation is drawn from the seed, so the same node and seed give the
 * same copies.
 */
#include "engine/render/model/placement.h"

#include <cmath>

#include "engine/data/codec.h"
#include "engine/render/model/noise.h"
#include "engine/render/model/shape_facets.h"
#include "engine/render/model/shape_reader.h"

namespace corvane {
namespace {

constexpr int kMostCopies = 500;

/// How each copy differs from the one before it.
struct Repeat {
    int count = 1;
    Vec3 step;
    Vec3 turn;
    float scale = 1;
    Vec3 orbit;  ///< Degrees around the parent's origin.
    Vec3 scatter;
    float vary = 0;
};

// With 4 copies, an arc of 90 is divided by 3 for 0, 30, 60 and 90 degrees, and one of 360 by 4
// for 0, 90, 180 and 270.
Vec3 orbitStep(ShapeAxis axis, float arc, int count) {
    // An open arc has a copy at either end; a full circle must not.
    const int gaps = std::abs(arc) < 360 && count > 1 ? count - 1 : count;
    return swapWithY({0, arc / gaps, 0}, axis);
}

Repeat readRepeat(const DataNode& node) {
    node.allowOnly({"count", "step", "turn", "scale", "around", "arc", "scatter", "vary"});
    Repeat repeat{.count = node.at("count").asInt()};
    if (repeat.count < 1 || repeat.count > kMostCopies) {
        node.at("count").failExpecting("a count from 1 to " + std::to_string(kMostCopies));
    }
    readIfGiven(node, "step", repeat.step);
    readIfGiven(node, "turn", repeat.turn);
    readIfGiven(node, "scale", repeat.scale);
    readIfGiven(node, "scatter", repeat.scatter);
    readIfGiven(node, "vary", repeat.vary);
    if (const DataNode* around = node.find("around")) {
        float arc = 360;
        readIfGiven(node, "arc", arc);
        repeat.orbit = orbitStep(readAxis(*around), arc, repeat.count);
    }
    return repeat;
}

void scatter(Placement& placement, Vec3 area, std::uint32_t seed) {
    // Noise spans -1 to 1, so halving makes the area a full width: 4 gives up to 2 either way.
    // Index 0 is left to `vary`.
    placement.position +=
        Vec3{area.x * signedNoise(seed, 1), area.y * signedNoise(seed, 2), area.z * signedNoise(seed, 3)} / 2;
    placement.rotation = Quat::euler({0, 180 * signedNoise(seed, 4), 0}) * placement.rotation;
}

}  // namespace

Placement Placement::mirrored() const {
    // Still a proper rotation, with the parts about y and z reversed: a turn of 30 degrees about y
    // becomes -30, one about x stays.
    return {{-position.x, position.y, position.z}, {rotation.x, -rotation.y, -rotation.z, rotation.w}, scale};
}

std::vector<Placement> readPlacements(const DataNode& node, std::uint32_t seed) {
    Vec3 at, scale = Vec3::one();
    Quat turn;
    readIfGiven(node, "at", at);
    readIfGiven(node, "turn", turn);
    readIfGiven(node, "scale", scale);
    const Repeat repeat = node.find("repeat") ? readRepeat(node.at("repeat")) : Repeat{};

    std::vector<Placement> placements;
    float growth = 1;
    for (int i = 0; i < repeat.count; ++i, growth *= repeat.scale) {
        const std::uint32_t copySeed = mixSeeds(seed, i);
        const auto steps = static_cast<float>(i);
        const Quat orbit = Quat::euler(repeat.orbit * steps);
        // The step is added before the orbit turns it, so a step away from the axis makes a
        // spiral, and each copy turns along with its position. A `vary` of 0.2 scales by 0.8 to
        // 1.2.
        Placement placement{orbit * (at + repeat.step * steps), orbit * Quat::euler(repeat.turn * steps) * turn,
                            scale * (growth * (1 + repeat.vary * signedNoise(copySeed, 0)))};
        if (repeat.scatter != Vec3{}) scatter(placement, repeat.scatter, copySeed);
        placements.push_back(placement);
    }
    return placements;
}

std::vector<Vec3> readMirrors(const DataNode& node) {
    std::vector<Vec3> images{{1, 1, 1}};
    const DataNode* mirror = node.find("mirror");
    if (!mirror) return images;
    for (const char letter : mirror->asText()) {
        if (letter < 'x' || letter > 'z') mirror->failExpecting("axes such as x or xz");
        // Loops over a copy, because the list grows meanwhile: x gives 2 images, and z then
        // mirrors both for 4.
        for (Vec3 image : std::vector(images)) {
            (letter == 'x' ? image.x : letter == 'y' ? image.y : image.z) *= -1;
            images.push_back(image);
        }
    }
    return images;
}

}  // namespace corvane
