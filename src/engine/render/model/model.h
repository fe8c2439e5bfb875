#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/model/model_builder.h"

namespace corvane {

/// A flat-shaded mesh built from shapes in a tree of named bones. docs/models.md describes its file.
class Model : public Mesh {
public:
    /// Every bone, parents first. The first stands for the model's own object.
    const std::vector<Bone>& skeleton() const { return bones; }
    /// For each bone number that vertices use, its place in the skeleton. Bones that only mark a spot have none.
    const std::vector<int>& posedBones() const { return posed; }

protected:
    void read(const DataNode& node) override;
    void copyFrom(const Asset& original) override;

private:
    std::vector<Bone> bones;
    std::vector<int> posed;
};

/// Registers `Model` and the `model:` shorthand.
void registerModelTypes();

}  // namespace corvane
