#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace corvane {

/// Draws a mesh, rigid or posed by bones. All users of one mesh share a draw call, whatever their pose and colours.
class MeshRenderer : public Renderer {
public:
    static void describe(Type<MeshRenderer>& type);

    /// The mesh as it is, which others may be using too.
    const AssetRef<Mesh>& sharedMesh() const { return _mesh; }
    /// This renderer's own mesh: the first call copies the shared one.
    AssetRef<Mesh> mesh();
    void setMesh(AssetRef<Mesh> mesh);

    /// Vertices of bone i are drawn at bones[i]'s world matrix times inverseRestPoses[i], which takes them from the
    /// mesh's space into the bone's. An inactive bone hides its vertices; a missing one leaves them at rest.
    void setBones(std::vector<Ref<SceneObject>> bones, std::vector<Mat4> inverseRestPoses);
    const std::vector<Ref<SceneObject>>& bones() const { return _bones; }
    bool isPosed() const { return !_bones.empty(); }
    /// Takes the vertices of a bone from the mesh's space into the world.
    Mat4 boneToWorld(int bone) const;

    Bounds bounds() const override;
    void submit(RenderQueue& queue) override;

    bool castShadows = true;
    /// Only static scenery can receive the shadows of other scenery.
    bool receiveShadows = true;

protected:
    void onDisable() override;
    void onMoved() override;
    void onLookChanging() override;

private:
    friend class MergedScenery;

    /// A renderer that changes after it was merged leaves the scenery for good.
    enum class Merging { Free, Merged, Left };

    void leaveScenery();

    AssetRef<Mesh> _mesh;
    bool _ownsMesh = false;
    std::vector<Ref<SceneObject>> _bones;
    std::vector<Mat4> _inverseRestPoses;
    Merging _merging = Merging::Free;
};

}  // namespace corvane
