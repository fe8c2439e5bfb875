/*
 * Merges the meshes of many renderers into world-space chunks, one for each map square and set of
 * draw settings. add() sends each triangle to a pile chosen by keyFor() and pileAt(), and
 * multiplies the material's colour into its vertices; glow spots go to piles in the same way.
 * finish() then moves the piles into chunks and empties the chunker's map of them, so it comes
 * after the last add().
 */
#include "engine/render/scenery_chunks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "engine/render/model/noise.h"
#include "engine/render/vertex_transform.h"

namespace corvane {

namespace {

/// The game's camera sees about twenty chunks of this size: few calls, and few triangles off screen.
constexpr float kChunkSize = 8;

constexpr float kPatchThreshold = 0.52f;
constexpr float kPatchSoftness = 0.16f;
/// The share of a patch's outline that comes from finer noise.
constexpr float kPatchFraying = 0.25f;
constexpr float kFrayingFrequency = 2.7f;

/// A material's colour by place in the world. Its patches run across the pieces of a map, and so never repeat.
class WorldTint {
public:
    explicit WorldTint(const Material& material)
        : base(material.tint().color),
          patchSize(material.getFloat("_PatchSize")),
          patches{material.getColor("_PatchTint"), material.getColor("_PatchTint2")} {}

    // Height is ignored, so a wall has the same patches from foot to top. A patch size of zero or
    // less turns patches off, and also keeps the division below from meeting zero.
    Color at(Vec3 place) const {
        if (patchSize <= 0) return base;
        const Vec3 point = place.withY(0) / patchSize;
        Color tint = Color::white();
        std::uint32_t layer = 0;
        for (const Color patch : patches) {
            ++layer;
            const float noise =
                std::lerp(smoothNoise(layer, point), smoothNoise(layer, point * kFrayingFrequency), kPatchFraying);
            // Noise up to 0.52 leaves the tint alone, 0.60 blends the patch in by half, and 0.68
            // or more shows it fully.
            tint = lerp(tint, patch, clamp01((noise - kPatchThreshold) / kPatchSoftness));
        }
        return base * tint;
    }

private:
    Color base;
    float patchSize;
    std::array<Color, 2> patches;
};

}  // namespace

void SceneryChunker::add(const MeshRenderer& renderer) {
    const int parts = static_cast<int>(renderer.sharedMesh()->subMeshes().size());
    for (int part = 0; part < parts; ++part) addSubMesh(renderer, part);
    addGlowSpots(renderer);
}

void SceneryChunker::addSubMesh(const MeshRenderer& renderer, int part) {
    const Mesh& mesh = *renderer.sharedMesh();
    const Mat4& toWorld = renderer.object().worldMatrix();
    const VertexTransform move(toWorld);
    const WorldTint worldTint(*renderer.sharedMaterial(part));
    const Key key = keyFor(renderer, part);
    const Bounds box = mesh.shapeBounds().transformed(toWorld);
    // A piece narrower than a chunk goes whole to the square under its centre, even if it
    // overhangs the edge. That spares a lookup per triangle and keeps its shared vertices from
    // being copied into several piles.
    Pile* const onlyPile = std::max(box.size().x, box.size().z) < kChunkSize ? &pileAt(key, box.center) : nullptr;

    // Copies are remembered by vertex index, which means nothing for another mesh, so each
    // sub-mesh starts afresh.
    _copies.assign(mesh.vertices().size(), {});
    const SubMesh range = mesh.subMeshes()[part];
    for (std::uint32_t first = range.firstIndex; first < range.firstIndex + range.indexCount; first += 3) {
        const auto cornerAt = [&](std::uint32_t corner) {
            return mesh.vertices()[mesh.indices()[first + corner]].position;
        };
        const Vec3 centre = toWorld.point((cornerAt(0) + cornerAt(1) + cornerAt(2)) / 3);
        const Color tint = worldTint.at(centre);
        Pile& pile = onlyPile ? *onlyPile : pileAt(key, centre);
        for (const std::uint32_t corner : move.cornerOrder()) {
            const std::uint32_t index = mesh.indices()[first + corner];
            // A vertex is copied again whenever the pile differs from the one it last went to.
            // Holding the pile's address is sound because a std::map does not move its elements
            // when others are inserted. A reused vertex keeps the tint of the triangle that first
            // brought it there.
            if (_copies[index].pile != &pile) {
                _copies[index] = {&pile, static_cast<std::uint32_t>(pile.vertices.size())};
                pile.vertices.emplace_back(move(mesh.vertices()[index])).color *= tint;
            }
            pile.indices.push_back(_copies[index].index);
        }
    }
}

void SceneryChunker::addGlowSpots(const MeshRenderer& renderer) {
    // A glow spot stays round under uneven scale by taking the smallest axis: a scale of (2, 1, 3)
    // leaves its radius unchanged.
    const Vec3 scale = componentAbs(renderer.object().worldScale());
    for (GlowSpot spot : renderer.sharedMesh()->glowSpots()) {
        spot.center = renderer.object().toWorld(spot.center);
        spot.radius *= std::min({scale.x, scale.y, scale.z});
        spot.color *= renderer.sharedMaterial()->tint().color;
        pileAt(keyFor(renderer, 0), spot.center).glowSpots.push_back(spot);
    }
}

// Materials with equal surfaces share one index, that of the first one met, so different materials
// can end up in one chunk. Column and row stay zero here until pileAt() fills them in.
SceneryChunker::Key SceneryChunker::keyFor(const MeshRenderer& renderer, int part) {
    const AssetRef<Material> material = renderer.sharedMaterial(part);
    auto alike = std::ranges::find(_materials, material->surface(), [](const auto& known) { return known->surface(); });
    if (alike == _materials.end()) alike = _materials.insert(alike, material);
    return {.material = static_cast<int>(alike - _materials.begin()),
            .layer = renderer.object().layer(),
            .castsShadows = renderer.castShadows,
            .receivesShadows = renderer.receiveShadows};
}

// Rounds down, so squares left of the origin are as wide as the rest: x = 20 falls in column 2 and
// x = -0.5 in column -1. The pile is created on first use.
SceneryChunker::Pile& SceneryChunker::pileAt(Key key, Vec3 point) {
    key.column = floorToInt(point.x / kChunkSize);
    key.row = floorToInt(point.z / kChunkSize);
    return _piles[key];
}

std::vector<std::unique_ptr<SceneryChunk>> SceneryChunker::finish() {
    std::vector<std::unique_ptr<SceneryChunk>> chunks;
    for (auto& [key, pile] : _piles) {
        // A sub-mesh without triangles can still have created a pile through onlyPile.
        if (pile.indices.empty() && pile.glowSpots.empty()) continue;
        SceneryChunk& chunk = *chunks.emplace_back(std::make_unique<SceneryChunk>());
        chunk.mesh.setGeometry(std::move(pile.vertices), std::move(pile.indices));
        chunk.material = _materials[key.material];
        chunk.layer = key.layer;
        chunk.castsShadows = key.castsShadows;
        chunk.receivesShadows = key.receivesShadows;
        chunk.glowSpots = std::move(pile.glowSpots);

        // The bounds must take in the glow as well as the triangles. A chunk with spots alone
        // starts from its first spot, as it has no geometry to measure.
        Bounds reach = chunk.mesh.indices().empty() ? Bounds{chunk.glowSpots.front().center, {}} : chunk.mesh.bounds();
        for (const GlowSpot& spot : chunk.glowSpots) reach.include({spot.center, Vec3::one() * spot.radius});
        chunk.mesh.setBounds(reach);
    }
    _piles.clear();
    return chunks;
}

}  // namespace corvane
