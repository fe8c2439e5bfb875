/*
 * Submits a mesh with one matrix per bone, and takes its renderer out of the merged scenery as
 * soon as something about it changes. The setters and the hooks for moving, disabling and a new
 * look all go through leaveScenery(), which returns the renderer to RenderWorld to be drawn by
 * itself.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/run_state.h"
#include "engine/render/render_queue.h"
#include "engine/render/render_world.h"
#include "engine/scene/describe.h"

namespace corvane {

namespace {

/// Collapses the vertices of a hidden bone into a point.
constexpr Mat4 kHidden{{{}, {}, {}, {0, 0, 0, 1}}};

}  // namespace

void MeshRenderer::describe(Type<MeshRenderer>& type) {
    type.base<Renderer>();
    type.field("mesh", &MeshRenderer::_mesh)
        .field("bones", &MeshRenderer::_bones)
        .field("inverseRestPoses", &MeshRenderer::_inverseRestPoses);
    DESCRIBE_FIELDS(type, castShadows, receiveShadows);
}

AssetRef<Mesh> MeshRenderer::mesh() {
    // The flag is set only after setMesh(), which clears it when the mesh is a different one.
    if (!_ownsMesh) setMesh(_mesh ? cloneAsset(_mesh) : makeAsset<Mesh>());
    _ownsMesh = true;
    // Needed on later calls too, as the caller may edit the mesh that is returned.
    leaveScenery();
    return _mesh;
}

void MeshRenderer::setMesh(AssetRef<Mesh> mesh) {
    leaveScenery();
    // Compares with the old mesh, so it must precede the move. Setting the same mesh again keeps
    // the ownership.
    _ownsMesh = _ownsMesh && mesh == _mesh;
    _mesh = std::move(mesh);
}

void MeshRenderer::setBones(std::vector<Ref<SceneObject>> bones, std::vector<Mat4> inverseRestPoses) {
    if (bones.size() != inverseRestPoses.size()) throw std::invalid_argument("Each bone needs one rest pose");
    leaveScenery();
    _bones = std::move(bones);
    _inverseRestPoses = std::move(inverseRestPoses);
}

Mat4 MeshRenderer::boneToWorld(int bone) const {
    // A negative number turns into a huge one here and so counts as a missing bone.
    const auto index = static_cast<std::size_t>(bone);
    const SceneObject* carrier =
        index < std::min(_bones.size(), _inverseRestPoses.size()) ? _bones[index].get() : nullptr;
    if (!carrier) return object().worldMatrix();
    // Inactive bones collapse only while the renderer's own object is active.
    return carrier->isActive() || !object().isActive() ? carrier->worldMatrix() * _inverseRestPoses[index] : kHidden;
}

Bounds MeshRenderer::bounds() const {
    if (!_mesh) return {object().position(), {}};
    Bounds box = _mesh->bounds().transformed(object().worldMatrix());
    // Limbs stay near their bones, wherever a clip or a ragdoll takes those.
    for (const Ref<SceneObject>& bone : _bones) {
        if (bone) box.include(bone->position());
    }
    return box;
}

void MeshRenderer::submit(RenderQueue& queue) {
    if (!_mesh || _mesh->indices().empty()) return;

    // The highest bone that a vertex names is boneCount() - 1, so each vertex finds its matrix.
    // Without bones, the single matrix is the object's own.
    const std::span<Mat4> pose = queue.addPose(isPosed() ? _mesh->boneCount() : 1);
    for (std::size_t bone = 0; bone < pose.size(); ++bone) pose[bone] = boneToWorld(static_cast<int>(bone));

    bool standsOnShadow = false;
    for (int part = 0; part < static_cast<int>(_mesh->subMeshes().size()); ++part) {
        const AssetRef<Material> look = sharedMaterial(part);
        const Surface surface = look->surface(currentOverrides());
        const Tint colors = look->tint(currentOverrides());
        // Shadow and halos belong to the mesh as a whole, so they are added once, judged by the
        // first sub-mesh's material. The later parts reuse the result in `standsOnShadow`.
        if (part == 0) {
            const bool isSolid = surface.shader == Shader::Lit && surface.blend == Blend::Opaque;
            standsOnShadow = castShadows && isSolid && queue.addShadow(_mesh->shapeBounds(), object().worldMatrix());
            if (!surface.grey) queue.addHalos(*_mesh, colors.color);
        }
        queue.addMesh(*_mesh, part, surface, colors, sortingOrder, standsOnShadow);
    }
}

void MeshRenderer::onDisable() {
    // leaveScenery() may add the renderer to the world, so it runs before the base class deals
    // with the disabling.
    leaveScenery();
    Renderer::onDisable();
}

void MeshRenderer::onMoved() { leaveScenery(); }

void MeshRenderer::onLookChanging() { leaveScenery(); }

void MeshRenderer::leaveScenery() {
    if (_merging != Merging::Merged) return;
    // Left stops releaseMembers() from adding the renderer a second time and canMerge() from
    // taking it again. The old chunks still contain it until the scenery is merged anew.
    _merging = Merging::Left;
    RenderWorld& world = runState<RenderWorld>();
    world.scenery().invalidate();
    world.add(*this);
}

}  // namespace corvane
