#pragma once

#include "engine/data/asset.h"
#include "engine/physics/collider.h"

namespace corvane {

class Mesh;

/// A hollow surface of triangles for scenery; two of them never touch each other. Casts hit only its front.
class MeshCollider : public Collider {
public:
    static void describe(Type<MeshCollider>& type);

    /// Without one it takes the mesh that its object draws when it is switched on.
    const AssetRef<Mesh>& mesh() const { return _mesh; }
    /// Reads the triangles anew, also when the mesh is the same one.
    void setMesh(AssetRef<Mesh> mesh);

private:
    void onEnable() override;
    void shape(physics::Fixture& fixture, Vec3 scale) const override;

    AssetRef<Mesh> _mesh;
    mutable std::shared_ptr<physics::TriangleSet> _triangles;
};

}  // namespace corvane
