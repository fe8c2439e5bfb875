#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_targets.h"

namespace corvane {

class RenderQueue;

/// A component that cameras draw while it is enabled. A subclass that overrides onEnable or onDisable calls these.
class Renderer : public Component, public Tintable {
public:
    static void describe(Type<Renderer>& type);

    /// A box around all that is drawn, in world space.
    virtual Bounds bounds() const = 0;
    /// Hands this frame's triangles to a camera that sees bounds(). Never called when nothing is drawn, so it must not
    /// change the game.
    virtual void submit(RenderQueue& queue) = 0;

    /// At least one: the last material also serves any further sub-meshes.
    int materialCount() const;
    /// The material as it is, which others may be using too.
    AssetRef<Material> sharedMaterial(int index = 0) const;
    /// This renderer's own material: the first call copies the shared one, and adds " (Instance)" to its name.
    AssetRef<Material> material(int index = 0);
    void setMaterial(AssetRef<Material> material, int index = 0);

    /// Values that hold for this renderer alone, over those of its materials.
    ShaderValues& overrides();
    const ShaderValues& currentOverrides() const { return _overrides; }

    /// The colour of the first material.
    Color tint() const override { return sharedMaterial()->color(); }
    void setTint(Color color) override { material()->setColor(color); }

    /// Cameras skip a renderer that a canvas draws among its own layers.
    void setDrawnByCanvas(bool drawn) { _drawnByCanvas = drawn; }
    bool isDrawnByCanvas() const { return _drawnByCanvas; }

    /// Among see-through things of one render order, higher is drawn later.
    int sortingOrder = 0;

protected:
    void onEnable() override;
    void onDisable() override;

    /// The material of a renderer that names none.
    virtual AssetRef<Material> defaultMaterial() const { return Material::standard(); }
    /// Called before a material or an override may be changed.
    virtual void onLookChanging() {}

private:
    friend class RenderWorld;

    AssetRef<Material> _material;
    /// For the second sub-mesh onward.
    std::vector<AssetRef<Material>> _moreMaterials;
    /// Those that material() has copied. A copy of this renderer starts with none, and so copies them again.
    std::vector<AssetRef<Material>> _ownMaterials;
    ShaderValues _overrides;
    bool _drawnByCanvas = false;
    int _worldIndex = -1;
};

}  // namespace corvane
