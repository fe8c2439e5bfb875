#pragma once

#include "engine/scene/component.h"

namespace corvane {

class Mesh;

class MeshTools : public Component {
public:
    static void describe(Type<MeshTools>& type);

    /// Joins the vertices that coincide, as far as they share a bucket. Only positions and new normals remain.
    void AutoWeld(Mesh& mesh) const;

private:
    /// A squared distance.
    float threshold = 0;
    /// The edge of the cubes within which vertices are compared; above 0.
    float bucketStep = 0;
};

}  // namespace corvane
