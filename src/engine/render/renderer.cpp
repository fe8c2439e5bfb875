/*
 * Gives a renderer its material slots, which stay shared until someone asks for one to change.
 * `material` then puts a clone into the slot and remembers it, so later calls return the same
 * clone. Calls that may alter the look announce it through `onLookChanging` first.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/run_state.h"
#include "engine/render/render_world.h"
#include "engine/scene/describe.h"

namespace corvane {

void Renderer::describe(Type<Renderer>& type) {
    type.field("material", &Renderer::_material).field("moreMaterials", &Renderer::_moreMaterials);
    DESCRIBE_FIELDS(type, sortingOrder);
}

int Renderer::materialCount() const { return 1 + static_cast<int>(_moreMaterials.size()); }

AssetRef<Material> Renderer::sharedMaterial(int index) const {
    index = std::clamp(index, 0, materialCount() - 1);
    const AssetRef<Material>& named = index == 0 ? _material : _moreMaterials[index - 1];
    return named ? named : defaultMaterial();
}

AssetRef<Material> Renderer::material(int index) {
    onLookChanging();
    const AssetRef<Material> shared = sharedMaterial(index);
    if (std::ranges::find(_ownMaterials, shared) != _ownMaterials.end()) return shared;

    const AssetRef<Material> own = cloneAsset(shared);
    own->setName(shared->name() + " (Instance)");
    // Clamped as in `sharedMaterial`: with 2 materials, index 5 means slot 1, where `setMaterial`
    // alone would grow the list.
    setMaterial(own, std::min(index, materialCount() - 1));
    _ownMaterials.push_back(own);
    return own;
}

void Renderer::setMaterial(AssetRef<Material> material, int index) {
    onLookChanging();
    // Slot 0 lives in `_material`, so index 3 needs 3 further entries. Slots left null in between
    // show the default material.
    if (index >= materialCount()) _moreMaterials.resize(index);
    AssetRef<Material>& slot = index <= 0 ? _material : _moreMaterials[index - 1];
    if (slot != material) std::erase(_ownMaterials, slot);
    slot = std::move(material);
}

ShaderValues& Renderer::overrides() {
    onLookChanging();
    return _overrides;
}

void Renderer::onEnable() { runState<RenderWorld>().add(*this); }

void Renderer::onDisable() { runState<RenderWorld>().remove(*this); }

}  // namespace corvane
