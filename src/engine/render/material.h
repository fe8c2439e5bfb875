#pragma once

#include <utility>
#include <vector>

#include "engine/render/shader_values.h"
#include "engine/render/surface.h"
#include "engine/render/texture.h"

namespace corvane {

/// A shader with its settings and named values ("_Color", "_HitColor", "_Rim", ...: see docs/render.md).
class Material : public Asset, public ShaderValues {
public:
    static void describe(Type<Material>& type);

    static AssetRef<Material> create(Shader shader, Blend blend, SoftShape shape = SoftShape::None);
    /// The shared material of every mesh that names none: lit and opaque.
    static AssetRef<Material> standard();
    /// A shared unlit and blended material, for lines, trails and sprites that name none.
    static AssetRef<Material> standardBlended(SoftShape shape);

    /// The value "_Color".
    Color color() const { return getColor("_Color"); }
    void setColor(const Color& value) { setColor("_Color", value); }
    using ShaderValues::setColor;

    /// `texture` goes by the name "_MainTex".
    AssetRef<Texture> getTexture(ShaderName name) const;
    void setTexture(ShaderName name, AssetRef<Texture> value);

    /// What the shaders need of this material, with `overrides` laid over its values.
    Surface surface(const ShaderValues& overrides = {}) const;
    Tint tint(const ShaderValues& overrides = {}) const;

    Shader shader = Shader::Lit;
    /// An opaque material is blended while its colour is see-through.
    Blend blend = Blend::Opaque;
    /// 0 chooses kOpaqueOrder or kTransparentOrder by the blend.
    int renderOrder = 0;
    bool depthTest = true;
    bool doubleSided = false;
    bool fog = true;
    AssetRef<Texture> texture;
    SoftShape shape = SoftShape::None;
    Vec2 textureOffset;
    Vec2 textureScale{1, 1};
    /// Texture lengths per second.
    Vec2 textureScroll;
    /// Sixteen rows at most, of which `textureOffset.y` picks one in steps of 1/16.
    std::vector<Color> teamColors;

private:
    /// Besides the fields, takes `color` and any key that starts with an underscore as a named value.
    void read(const DataNode& node) override;
    void copyFrom(const Asset& original) override;
    void readValue(const std::string& key, const DataNode& value);

    std::vector<std::pair<ShaderName, AssetRef<Texture>>> _namedTextures;
};

}  // namespace corvane
