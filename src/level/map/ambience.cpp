/*
 * Publishes the fog's colours, radius and centre as global shader values, and thins scenery meshes
 * by dropping triangles turned away from the camera. SetSpecs writes the fog's look when called,
 * while its centre is rewritten at each update. Culling hangs on one switch in the run state, and
 * turning that off again brings back no triangle already dropped.
 */
#include "level/map/ambience.h"

#include "engine/core/run_state.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader_values.h"
#include "level/map/level_config.h"

namespace corvane {
namespace {

/// Degrees between a triangle's normal and the way to the camera.
constexpr float angleThreshold = 110;

struct CullingSwitch {
    bool cullingEnabled = false;
};

void cullMesh(Mesh& mesh, const Quat& rotation, Vec3 cameraFacing) {
    const std::vector<std::uint32_t>& indices = mesh.indices();
    std::vector<std::uint32_t> kept;
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const auto corner = [&](std::size_t index) { return mesh.vertices()[indices[first + index]].position; };
        const Vec3 normal = rotation * cross(corner(1) - corner(0), corner(2) - corner(0));
        // At 90 degrees a triangle is edge-on, so the threshold leaves a margin of 20: one at 100
        // degrees stays, one at 120 goes.
        if (angle(normal, cameraFacing) <= angleThreshold)
            kept.insert(kept.end(), &indices[first], &indices[first] + 3);
    }
    mesh.setIndices(std::move(kept));
}

}  // namespace

void FogShaderHelper::describe(Type<FogShaderHelper>& type) { DESCRIBE_FIELDS(type, player); }

void FogShaderHelper::SetSpecs(const FogSpecs& specs) {
    ShaderValues& values = globalShaderValues();
    values.setColor("_colorEdge", specs.fogEdge);
    values.setColor("_colorCenter", specs.fogCenter);
    values.setFloat("_FogRadius", specs.fogRadius);
    values.setColor("_ShadowColor", specs.ShadowColor);
    followPlayer();
}

void FogShaderHelper::followPlayer() const {
    // Without a player the shaders keep the centre they were last given.
    if (player) globalShaderValues().setVector("_playerpos", Vec4::fromXYZ(player->position(), 0));
}

void BackfaceCullingUtility::ToggleCullingEnabled() { runState<CullingSwitch>().cullingEnabled ^= true; }

void BackfaceCullingUtility::CullBackFacingTriangles(const SceneObject& object, Vec3 cameraFacing) {
    if (!runState<CullingSwitch>().cullingEnabled) return;
    for (const Ref<MeshRenderer>& renderer : object.findAllInChildren<MeshRenderer>()) {
        if (renderer->sharedMesh()) cullMesh(*renderer->mesh(), renderer->object().rotation(), cameraFacing);
    }
}

}  // namespace corvane
