/*
 * Draws static scenery as merged chunks in place of the renderers they were built from. Adding or
 * removing a root only clears a flag, and the next submitVisible() rebuilds all chunks. A merged
 * renderer is taken out of RenderWorld and remembered as a member, until the next merge hands it
 * back or it leaves by itself.
 */
#include "engine/render/merged_scenery.h"

#include "engine/core/run_state.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"
#include "engine/render/view.h"

namespace corvane {

void MergedScenery::addRoot(SceneObject& root) {
    _roots.push_back(root);
    invalidate();
}

void MergedScenery::removeRoot(SceneObject& root) {
    std::erase(_roots, Ref(root));
    invalidate();
}

void MergedScenery::submitVisible(const View& view, LayerMask layers, RenderQueue& queue) {
    if (!_isCurrent) merge();

    const Atmosphere& air = view.atmosphere;
    for (const auto& chunk : _chunks) {
        if (!layers.contains(chunk->layer) || !view.sees(chunk->mesh.bounds())) continue;

        const bool isShaded = air.hasShadows && chunk->receivesShadows;
        // The shadow map is built when a visible chunk first needs it, and again only after a
        // merge or a change of light direction.
        if (isShaded && (!_shadows || _shadows->lightDirection() != air.lightDirection)) {
            _shadows.emplace(_chunks, air.lightDirection);
        }
        queue.addScenery(chunk->mesh, chunk->material->surface(), isShaded ? &_shadows->shadows() : nullptr);
        if (!queue.options().halos) continue;
        for (const GlowSpot& spot : chunk->glowSpots) queue.addHalo(spot.center, spot.radius, spot.color);
    }
}

void MergedScenery::merge() {
    // Has to come before the search: canMerge() accepts only Free renderers, so members still
    // marked Merged would end up in neither the chunks nor the world.
    releaseMembers();
    SceneryChunker chunker;
    for (const Ref<SceneObject>& root : _roots) {
        for (const Ref<MeshRenderer>& renderer : root->findAllInChildren<MeshRenderer>()) {
            if (!canMerge(*renderer)) continue;
            chunker.add(*renderer);
            renderer->_merging = MeshRenderer::Merging::Merged;
            runState<RenderWorld>().remove(*renderer);
            _members.push_back(renderer);
        }
    }
    _chunks = chunker.finish();
    // The map was made from the previous chunks.
    _shadows.reset();
    _isCurrent = true;
}

void MergedScenery::releaseMembers() {
    for (const Ref<MeshRenderer>& member : _members) {
        // A renderer that left the scenery has already added itself to the world.
        if (!member || member->_merging != MeshRenderer::Merging::Merged) continue;
        member->_merging = MeshRenderer::Merging::Free;
        runState<RenderWorld>().add(*member);
    }
    _members.clear();
}

bool MergedScenery::canMerge(const MeshRenderer& renderer) {
    if (renderer._merging != MeshRenderer::Merging::Free || !renderer.isActiveAndEnabled()) return false;
    if (!renderer.sharedMesh() || renderer.isPosed() || renderer.isDrawnByCanvas()) return false;
    if (renderer.currentOverrides().hasValues()) return false;
    // One sub-mesh that is not opaque keeps the whole renderer out.
    for (int index = 0; index < renderer.materialCount(); ++index) {
        if (renderer.sharedMaterial(index)->surface().blend != Blend::Opaque) return false;
    }
    return true;
}

}  // namespace corvane
