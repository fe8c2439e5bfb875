#pragma once

#include <string>
#include <vector>

#include "engine/render/model/placement.h"
#include "engine/render/model/shape_facets.h"

namespace corvane {

class DataNode;

struct Bone {
    std::string name;
    /// Always earlier in the list; -1 for the root, which stands for the model's own object.
    int parent = -1;
    Placement rest;
    /// From the bone's space into the model's, at rest.
    Mat4 toModel = Mat4::identity();
};

/// A model at rest: its skeleton, and all its triangles in the model's space.
struct ModelParts {
    std::vector<Bone> bones;
    std::vector<Facet> facets;
};

/// Builds what a model document describes, once its `from:` has been resolved. Throws `DataError`.
ModelParts buildModel(const DataNode& document);

}  // namespace corvane
