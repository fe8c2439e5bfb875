/*
 * Turns a material's fields and named values into the Surface and Tint that drawing uses. Both are
 * computed afresh on each call, with the caller's overrides winning over the material's own
 * values, so one shared material can look different per renderer. Named values and textures live
 * outside the described fields, so reading from data and copying handle them separately.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"

namespace corvane {

namespace {

constexpr ShaderName kMainTexture = "_MainTex";
constexpr ShaderName kPalette = "_Palette1";
constexpr ShaderName kMaskTexture = "_MaskTex";
constexpr ShaderName kColor = "_Color";
constexpr ShaderName kTintColor = "_TintColor";
constexpr ShaderName kVignetteColor = "_ColorItensity";
constexpr ShaderName kAlpha = "_Alpha";
constexpr ShaderName kHitColor = "_HitColor";
constexpr ShaderName kRim = "_Rim";
constexpr ShaderName kMaskSize = "_MaskSize";
constexpr ShaderName kGlow = "_Glow";
constexpr ShaderName kGrey = "_Grey";
constexpr ShaderName kShineAlpha = "_ShineAlpha";
constexpr ShaderName kShinePause = "_Duration2";
constexpr ShaderName kUnscaledTime = "_UnscaledTime";
constexpr ShaderName kClipOrigin = "_origin";
constexpr ShaderName kClipDistance = "_clippingDistance";

constexpr float kShineSweepSeconds = 1.6f;
constexpr float kDefaultMaskSize = 0.35f;
// Must stay a power of two, because tint() wraps the row with a bit mask.
constexpr int kTeamRows = 16;

// Kept per run through runState. The blended materials are made on demand, one for each shape.
struct SharedMaterials {
    AssetRef<Material> standard = makeAsset<Material>("Standard");
    std::map<SoftShape, AssetRef<Material>> blended;
};

/// A material's values with a renderer's laid over them.
struct LayeredValues {
    const ShaderValues& base;
    const ShaderValues& overrides;

    float number(ShaderName name, float fallback) const {
        return overrides.getFloat(name, base.getFloat(name, fallback));
    }
    Color color(ShaderName name) const { return overrides.getColor(name, base.getColor(name)); }
    Vec4 vector(ShaderName name, const Vec4& fallback = {}) const {
        return overrides.getVector(name, base.getVector(name, fallback));
    }

    // The three colours multiply, alpha included, and the separate alpha value then scales the
    // result. An override replaces the material's value of the same name before the product is
    // taken, and is not multiplied with it.
    Color baseColor() const {
        Color product = color(kColor) * color(kTintColor) * color(kVignetteColor);
        product.a *= number(kAlpha, 1);
        return product;
    }
};

// The shine sweeps for 1.6 seconds and then rests for the pause. With a pause of 2 the period is
// 3.6 seconds: at second 4 the sweep is 0.4 / 1.6 = 0.25 of the way, while at second 2 the
// progress is 1.25 and the surface gets no shine. A negative pause counts as none.
void addShine(Surface& surface, const LayeredValues& values, float seconds) {
    const float strength = values.number(kShineAlpha, 0);
    if (strength <= 0) return;
    const float period = kShineSweepSeconds + std::max(values.number(kShinePause, 0), 0.f);
    const float progress = std::fmod(seconds, period) / kShineSweepSeconds;
    if (progress > 1) return;
    surface.shine = strength;
    surface.shineProgress = progress;
}

}  // namespace

void Material::describe(Type<Material>& type) {
    DESCRIBE_FIELDS(type, shader, blend, renderOrder, depthTest, doubleSided, fog, texture, shape, textureOffset,
                    textureScale, textureScroll, teamColors);
}

AssetRef<Material> Material::create(Shader shader, Blend blend, SoftShape shape) {
    AssetRef<Material> material = makeAsset<Material>(enumName(shader));
    material->shader = shader;
    material->blend = blend;
    material->shape = shape;
    return material;
}

AssetRef<Material> Material::standard() { return runState<SharedMaterials>().standard; }

AssetRef<Material> Material::standardBlended(SoftShape shape) {
    // Looking up a new shape inserts an empty reference, which the next line fills in place
    // through this alias.
    AssetRef<Material>& material = runState<SharedMaterials>().blended[shape];
    if (!material) material = create(Shader::Unlit, Blend::Alpha, shape);
    return material;
}

AssetRef<Texture> Material::getTexture(ShaderName name) const {
    if (name == kMainTexture) return texture;
    for (const auto& [key, value] : _namedTextures) {
        if (key == name) return value;
    }
    return {};
}

void Material::setTexture(ShaderName name, AssetRef<Texture> value) {
    if (name == kMainTexture) {
        texture = std::move(value);
        return;
    }
    // Removes an earlier entry first, so each name occurs once and getTexture() can stop at its
    // first match.
    std::erase_if(_namedTextures, [&](const auto& entry) { return entry.first == name; });
    _namedTextures.emplace_back(name, std::move(value));
}

Surface Material::surface(const ShaderValues& overrides) const {
    const LayeredValues values{*this, overrides};
    // Uses the layered colour, so a renderer that fades its override below alpha 1 turns an opaque
    // material into a blended one, which also moves it to the transparent order below. A material
    // with another blend mode keeps it.
    const bool isBlended = shader == Shader::Shield || shader == Shader::Vignette || values.baseColor().a < 1;
    Surface result{.shader = shader,
                   .blend = blend == Blend::Opaque && isBlended ? Blend::Alpha : blend,
                   .depthTest = depthTest,
                   .doubleSided = doubleSided,
                   .fog = fog && shader != Shader::Backdrop,
                   .texture = texture.get(),
                   .shape = shape,
                   .rim = values.number(kRim, 1),
                   .glow = values.number(kGlow, 0),
                   .grey = values.number(kGrey, 0) > 0};
    result.order = renderOrder != 0 ? renderOrder : result.blend == Blend::Opaque ? kOpaqueOrder : kTransparentOrder;

    // These two shaders take their texture from a named slot in place of the main one. If the slot
    // is empty, the texture is null.
    if (shader == Shader::Backdrop) result.texture = getTexture(kPalette).get();
    if (shader == Shader::Vignette) {
        result.texture = getTexture(kMaskTexture).get();
        // The vignette reuses the rim field to carry its mask size.
        result.rim = values.number(kMaskSize, kDefaultMaskSize);
    }

    // Time comes from the y component of the named vector if one is set, otherwise from the engine
    // clock. It drives both the scrolling and the shine.
    const float seconds = values.vector(kUnscaledTime, {0, Time::now(), 0, 0}).y;
    if (result.texture || shape != SoftShape::None || shader == Shader::Backdrop) {
        const Vec2 offset = textureOffset + textureScroll * seconds;
        result.textureTransform = {offset.x, offset.y, textureScale.x, textureScale.y};
    }
    addShine(result, values, seconds);
    // Negative means no clipping, which is also the default. A distance of 0 still sets a sphere.
    if (const float reach = values.number(kClipDistance, -1); reach >= 0) {
        result.clipSphere = Vec4::fromXYZ(values.vector(kClipOrigin).xyz(), reach);
    }
    return result;
}

Tint Material::tint(const ShaderValues& overrides) const {
    const LayeredValues values{*this, overrides};
    Tint result{.color = values.baseColor(), .hit = values.color(kHitColor)};
    if (!teamColors.empty()) {
        // An offset of 0.1875 gives row 3, and the mask wraps offsets outside 0 to 1, so -1/16
        // becomes row 15. With fewer colours than rows they repeat: row 3 of two colours picks the
        // second.
        const auto row = static_cast<std::size_t>(roundToInt(textureOffset.y * kTeamRows) & (kTeamRows - 1));
        result.team = teamColors[row % teamColors.size()];
    }
    return result;
}

// Named values are taken out of a separate node while the loop walks the original. The base class
// then reads only what remains as described fields.
void Material::read(const DataNode& node) {
    DataNode fields = node;
    for (const auto& [key, value] : node.entries()) {
        if (key != "color" && !key.starts_with('_')) continue;
        readValue(key == "color" ? "_Color" : key, value);
        fields.take(key);
    }
    Asset::read(fields);
}

// The texture names are checked first, so their values are read as textures whatever their form.
// Any other number becomes a float, and the rest must be readable as a colour.
void Material::readValue(const std::string& key, const DataNode& value) {
    const ShaderName name = key;
    if (name == kMainTexture || name == kPalette || name == kMaskTexture) {
        setTexture(name, fromData<AssetRef<Texture>>(value));
    } else if (value.isNumber()) {
        setFloat(name, value.asFloat());
    } else {
        setColor(name, fromData<Color>(value));
    }
}

// The original must be a Material, since the cast is unchecked. The base call comes first; the
// named values and textures are not among the described fields and are copied here.
void Material::copyFrom(const Asset& original) {
    Asset::copyFrom(original);
    const auto& source = static_cast<const Material&>(original);
    ShaderValues::operator=(source);
    _namedTextures = source._namedTextures;
}

}  // namespace corvane
