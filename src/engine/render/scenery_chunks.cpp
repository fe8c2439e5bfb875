#include "engine/render/scenery_chunks.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/render/vertex_transform.h"

namespace corvane {

namespace {

/// The game's camera sees about twenty chunks of this size: few calls, and few triangles off screen.
constexpr float kChunkSize = 8;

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
    const Color tint = renderer.sharedMaterial(part)->tint().color;
    const Key key = keyFor(renderer, part);
    const Bounds box = mesh.shapeBounds().transformed(toWorld);
    Pile* const onlyPile = std::max(box.size().x, box.size().z) < kChunkSize ? &pileAt(key, box.center) : nullptr;

    _copies.assign(mesh.vertices().size(), {});
    const SubMesh range = mesh.subMeshes()[part];
    for (std::uint32_t first = range.firstIndex; first < range.firstIndex + range.indexCount; first += 3) {
        const auto cornerAt = [&](std::uint32_t corner) {
            return mesh.vertices()[mesh.indices()[first + corner]].position;
        };
        Pile& pile = onlyPile ? *onlyPile : pileAt(key, toWorld.point((cornerAt(0) + cornerAt(1) + cornerAt(2)) / 3));
        for (const std::uint32_t corner : move.cornerOrder()) {
            const std::uint32_t index = mesh.indices()[first + corner];
            if (_copies[index].pile != &pile) {
                _copies[index] = {&pile, static_cast<std::uint32_t>(pile.vertices.size())};
                pile.vertices.emplace_back(move(mesh.vertices()[index])).color *= tint;
            }
            pile.indices.push_back(_copies[index].index);
        }
    }
}

void SceneryChunker::addGlowSpots(const MeshRenderer& renderer) {
    const Vec3 scale = componentAbs(renderer.object().worldScale());
    for (GlowSpot spot : renderer.sharedMesh()->glowSpots()) {
        spot.center = renderer.object().toWorld(spot.center);
        spot.radius *= std::min({scale.x, scale.y, scale.z});
        spot.color *= renderer.sharedMaterial()->tint().color;
        pileAt(keyFor(renderer, 0), spot.center).glowSpots.push_back(spot);
    }
}

SceneryChunker::Key SceneryChunker::keyFor(const MeshRenderer& renderer, int part) {
    const AssetRef<Material> material = renderer.sharedMaterial(part);
    auto alike = std::ranges::find(_materials, material->surface(), [](const auto& known) { return known->surface(); });
    if (alike == _materials.end()) alike = _materials.insert(alike, material);
    return {.material = static_cast<int>(alike - _materials.begin()),
            .layer = renderer.object().layer(),
            .castsShadows = renderer.castShadows,
            .receivesShadows = renderer.receiveShadows};
}

SceneryChunker::Pile& SceneryChunker::pileAt(Key key, Vec3 point) {
    key.column = floorToInt(point.x / kChunkSize);
    key.row = floorToInt(point.z / kChunkSize);
    return _piles[key];
}

std::vector<std::unique_ptr<SceneryChunk>> SceneryChunker::finish() {
    std::vector<std::unique_ptr<SceneryChunk>> chunks;
    for (auto& [key, pile] : _piles) {
        if (pile.indices.empty() && pile.glowSpots.empty()) continue;
        SceneryChunk& chunk = *chunks.emplace_back(std::make_unique<SceneryChunk>());
        chunk.mesh.setGeometry(std::move(pile.vertices), std::move(pile.indices));
        chunk.material = _materials[key.material];
        chunk.layer = key.layer;
        chunk.castsShadows = key.castsShadows;
        chunk.receivesShadows = key.receivesShadows;
        chunk.glowSpots = std::move(pile.glowSpots);

        Bounds reach = chunk.mesh.indices().empty() ? Bounds{chunk.glowSpots.front().center, {}} : chunk.mesh.bounds();
        for (const GlowSpot& spot : chunk.glowSpots) reach.include({spot.center, Vec3::one() * spot.radius});
        chunk.mesh.setBounds(reach);
    }
    _piles.clear();
    return chunks;
}

}  // namespace corvane
