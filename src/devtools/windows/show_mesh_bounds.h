#pragma once

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class Mesh;
class Renderer;

/// Two see-through boxes over a designer's object: red for the bounds of its mesh, in the object's own space, and
/// green for its renderer's bounds in the world.
class ShowMeshBounds : public Component {
public:
    static void describe(Type<ShowMeshBounds>& type);

private:
    void onCreate() override;
    void onLateUpdate() override;
    void onDestroy() override;

    Ref<SceneObject> m_MeshBounds;
    Ref<SceneObject> m_RendererBounds;
    AssetRef<Mesh> m_Mesh;
    Ref<Renderer> m_Renderer;
};

}  // namespace corvane
