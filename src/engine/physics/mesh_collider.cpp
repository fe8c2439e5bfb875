/*
 * Turns a mesh asset into the triangles that a collider lends to physics. They are built when the
 * shape is first asked for and kept until another mesh is set.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/physics/detail/fixture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"
#include "engine/scene/scene_object.h"

namespace corvane {

void MeshCollider::describe(Type<MeshCollider>& type) {
    type.base<Collider>();
    DESCRIBE_FIELDS(type, _mesh);
}

void MeshCollider::setMesh(AssetRef<Mesh> mesh) {
    _mesh = std::move(mesh);
    // shape() reuses a set that exists, so without this the old triangles would stay.
    _triangles.reset();
    shapeChanged();
}

void MeshCollider::onEnable() {
    if (const auto renderer = object().find<MeshRenderer>(); renderer && !_mesh) setMesh(renderer->sharedMesh());
    Collider::onEnable();
}

void MeshCollider::shape(physics::Fixture& fixture, Vec3 scale) const {
    if (!_triangles && _mesh && _mesh->triangleCount() > 0) {
        std::vector<Vec3> corners;
        // Each index becomes a corner of its own: a quad with 4 vertices and 6 indices gives 6
        // corners.
        for (const std::uint32_t index : _mesh->indices()) corners.push_back(_mesh->vertices()[index].position);
        _triangles = std::make_shared<physics::TriangleSet>(corners);
    }
    fixture.makeMesh(_triangles, scale);
}

}  // namespace corvane
