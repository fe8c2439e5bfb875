/*
 * Makes two see-through cubes when the component is created and fits them to the current bounds in
 * each late update. The mesh box is a child of the object, so local bounds are enough and the
 * object's transform does the rest; the renderer box has no parent and takes world bounds. If the
 * object lacks a mesh or a renderer, the box for it stays as it was made.
 */
#include "devtools/windows/show_mesh_bounds.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"

namespace corvane {
namespace {

constexpr Color kMeshColor{1, 0, 0, 0.2f};
constexpr Color kRendererColor{0, 1, 0, 0.2f};

/// A unit cube that nothing collides with.
Ref<SceneObject> makeBox(std::string_view name, Ref<SceneObject> parent, AssetRef<Material> material) {
    const Ref<SceneObject> box = SceneObject::create(name, parent);
    const Ref<MeshRenderer> renderer = box->add<MeshRenderer>();
    renderer->setMesh(Mesh::cube());
    renderer->setMaterial(std::move(material));
    return box;
}

}  // namespace

void ShowMeshBounds::describe(Type<ShowMeshBounds>& type) {
    DESCRIBE_STATE(type, m_MeshBounds, m_RendererBounds, m_Renderer);
}

void ShowMeshBounds::onCreate() {
    const AssetRef<Material> meshLook = Material::create(Shader::Lit, Blend::Alpha);
    meshLook->setColor(kMeshColor);
    // A clone, because recolouring a shared material would turn both boxes green.
    const AssetRef<Material> rendererLook = cloneAsset(meshLook);
    rendererLook->setColor(kRendererColor);

    m_Renderer = object().find<Renderer>();
    if (const Ref<MeshRenderer> meshRenderer = object().find<MeshRenderer>()) m_Mesh = meshRenderer->sharedMesh();

    m_MeshBounds = makeBox("MeshBounds", &object(), meshLook);
    m_MeshBounds->setLocalPosition({});
    m_MeshBounds->setLocalRotation({});
    m_RendererBounds = makeBox("RendererBounds", {}, rendererLook);
    // World bounds lie along the world's axes, so this box stays unturned however the object
    // rotates.
    m_RendererBounds->setLocalRotation({});
}

/// The green box stands at the scene's root, so it would outlive the object that it boxes.
void ShowMeshBounds::onDestroy() {
    if (m_RendererBounds) destroy(m_RendererBounds);
}

void ShowMeshBounds::onLateUpdate() {
    if (m_Mesh) {
        const Bounds& own = m_Mesh->bounds();
        // In the parent's space: a mesh 2 wide gets a scale of 2, and under an object scaled by 3
        // the box shows 6 wide.
        m_MeshBounds->setLocalPosition(own.center);
        m_MeshBounds->setLocalScale(own.size());
    }
    if (m_Renderer) {
        const Bounds world = m_Renderer->bounds();
        m_RendererBounds->setPosition(world.center);
        m_RendererBounds->setLocalScale(world.size());
    }
}

}  // namespace corvane
