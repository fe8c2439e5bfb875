#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/mat4.h"
#include "engine/core/quat.h"
#include "engine/core/vector.h"

namespace corvane {

class DataNode;

/// Where one copy of a shape or bone sits in its parent.
struct Placement {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};

    Mat4 matrix() const { return Mat4::trs(position, rotation, scale); }
    /// The same place seen in a mirror across x = 0.
    Placement mirrored() const;
};

/// One placement for each copy that the `at`, `turn`, `scale` and `repeat` of a node ask for. Throws `DataError`.
std::vector<Placement> readPlacements(const DataNode& node, std::uint32_t seed);

/// The scales that give a node's mirror images, the original first: `mirror: xz` has four.
std::vector<Vec3> readMirrors(const DataNode& node);

}  // namespace corvane
