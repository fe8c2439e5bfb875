/*
 * Scatters props over open ground, surrounds them with smaller ones, lays the paths a frame later,
 * and scatters pickups on request. generateDecos scans the map and placeDeco fills each chosen
 * cell, with addDecoChildren recursing around the new prop. Props are placed by _map and pickups
 * by _openMap; placeDeco clears a cell there when its prop has colliders, so generateCollectibles
 * has to run after the props to keep clear of them.
 */
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/static_scenery.h"
#include "level/map/ambience.h"
#include "level/map/level_config.h"
#include "level/map/level_generator.h"
#include "level/paths/pathfinder.h"
#include "level/pickups/collectible_spawn.h"
#include "state/game_data.h"

namespace corvane {
namespace {

/// A boss needs room.
constexpr float kBossDecoShare = 0.25f;
constexpr float kBoundsBelowGround = 3;
constexpr int kCellsWithinOne = 9;

Quat drawYaw() { return Quat::angleAxis(Random::value() * 360, Vec3::up()); }

const DecoPiece& drawByWeight(const std::vector<Ref<DecoPiece>>& decos) {
    float total = 0;
    for (const Ref<DecoPiece>& deco : decos) total += deco->weight;
    const float drawn = total * Random::value();
    float sum = 0;
    for (const Ref<DecoPiece>& deco : decos) {
        if ((sum += deco->weight) >= drawn) return *deco;
    }
    return *decos.front();
}

/// A prop stays in view for as long as its shadow might.
void widenBoundsForShadow(const SceneObject& deco) {
    const Ref<MeshRenderer> renderer = deco.findInChildren<MeshRenderer>();
    if (!renderer || !renderer->sharedMesh()) return;
    Mesh& mesh = *renderer->mesh();
    const Vec3 size = mesh.bounds().size();
    // Mesh bounds are in local units, so the depth is divided by the scale: at scale 2 it is 1.5,
    // which is 3 in the world.
    const float depth = kBoundsBelowGround / deco.localScale().x;
    // The centre sinks by half of what the height gains, so the top stays and only the bottom
    // drops. A size of (2, 4, 2) with depth 3 becomes (6, 7, 6), from -5 to 2 in height.
    mesh.setBounds(Bounds::fromCenterSize({0, -depth / 2, 0}, {size.x + size.y, size.y + depth, size.z + size.y}));
}

}  // namespace

void LevelGenerator::generateDecos(const LevelSpecs& specs) {
    if (const auto ambient = specs.getRandomAmbientEffect(); ambient && ambient->effect) instantiate(ambient->effect);

    const GameData& game = *GameData::Instance();
    const std::vector<Ref<DecoPiece>> decos = specs.getDecos(game.getSessionLevel());
    // A map without props lays no paths either.
    if (decos.empty()) return;
    // A negative value means that the mission sets no share of its own. Zero is kept and gives no
    // props, and the cut for bosses touches only the generator's default.
    float chance = game.getSessionLevelDecoPercentage();
    if (chance < 0) chance = decoPercentage * (game.isBossLevel(game.getSessionLevel()) ? kBossDecoShare : 1);

    std::vector<Ref<Collider>> colliders;
    for (const Cell cell : _map.cells()) {
        if (filledCount(_map, cell, 1) > 0) continue;
        if (Random::value() < chance) placeDeco(cell, drawByWeight(decos), colliders);
    }
    // This reaches the children too, since addDecoChildren puts them directly under DecoContainer.
    for (const SceneObject* deco : DecoContainer->childrenInPlace()) widenBoundsForShadow(*deco);
    StaticScenery::mark(*DecoContainer);
    start(layPaths(std::move(colliders)));
}

void LevelGenerator::placeDeco(Cell cell, const DecoPiece& original, std::vector<Ref<Collider>>& colliders) {
    const auto drawOffset = [&] {
        return Random::value() * static_cast<float>(pieceSize) - static_cast<float>(pieceSize / 2);
    };
    Vec3 position = positionOf(cell);
    position.x += drawOffset();
    position.z += drawOffset();

    const Ref<SceneObject> deco = instantiate(original.object(), position, {}, DecoContainer);
    // Read before children are added, and those are not parented to this prop, so layPaths
    // switches on only the colliders of props scattered here.
    const std::vector<Ref<Collider>> own = deco->findAllInChildren<Collider>();
    colliders.insert(colliders.end(), own.begin(), own.end());
    deco->setLocalScale(Vec3::one() * Random::range(original.minScale, original.maxScale));
    deco->setRotation(drawYaw());
    addDecoChildren(*deco->find<DecoPiece>(), 1, original.maxChildDepth);
    if (!own.empty()) _openMap[cell] = false;
    // Comes after the rotation is set, because culling judges each triangle by the way it faces in
    // the world.
    BackfaceCullingUtility::CullBackFacingTriangles(*deco, cameraFacing);
}

void LevelGenerator::addDecoChildren(const DecoPiece& deco, int depth, int endDepth) {
    // The first call passes depth 1, so an endDepth of 0 adds nothing and 2 adds children and
    // their children. The limit is the first prop's throughout.
    if (endDepth < depth) return;
    const auto cellAlong = [&](float world) {
        // Cells are centred on multiples of pieceSize, hence the added half: at size 6, cell 2
        // begins at 9, and (9 + 3) / 6 is 2.
        return toInt((world + static_cast<float>(pieceSize / 2)) / static_cast<float>(pieceSize));
    };

    for (int i = 0; i < deco.maxChildren; ++i) {
        const Vec3 position = deco.object().position() + drawYaw() * Vec3::forward() * deco.childDistance;
        if (_map.valueOr({cellAlong(position.x), cellAlong(position.z)}, true)) continue;
        // A piece with nothing to place draws its angles all the same.
        if (deco.childObjects.empty()) continue;

        const Ref<DecoPiece> child =
            instantiate(deco.childObjects[drawIndex(deco.childObjects.size())], position, Quat(), DecoContainer);
        // Each generation shrinks: the drawn scale is halved at depth 1 and divided by three at
        // depth 2.
        child->object().setLocalScale(Vec3::one() *
                                      (Random::range(deco.minScale, deco.maxScale) / static_cast<float>(depth + 1)));
        child->object().setRotation(drawYaw());
        addDecoChildren(*child, depth + 1, endDepth);
        BackfaceCullingUtility::CullBackFacingTriangles(child->object(), cameraFacing);
    }
}

// The list is taken by value because the coroutine goes on after generateDecos has returned.
Routine LevelGenerator::layPaths(std::vector<Ref<Collider>> colliders) {
    // By then each prop has started and the small ones have dropped their colliders; those scattered first get them
    // back.
    co_await nextFrame();
    for (const Ref<Collider>& collider : colliders) {
        if (collider) collider->setEnabled(true);
    }
    // Comes last, so that the colliders are back on when the pathfinder starts.
    Pathfinder::Instance()->init();
}

void LevelGenerator::generateCollectibles() {
    const GameData& game = *GameData::Instance();
    LevelSpecs* specs = LevelConfig::getSpecs(game.getSessionPlanet());
    // onStart released the assets after the build, so they are loaded again for this look-up.
    if (specs) specs->LoadLevelAssets();
    if (!specs || !specs->levelAssets) return;
    const std::vector<Ref<CollectibleSpawn>> scatterers = specs->getCollectibles(game.getSessionLevel());
    specs->UnloadLevelAssets();

    for (const Cell cell : _openMap.cells()) {
        if (scatterers.empty() || filledCount(_openMap, cell, 1) < kCellsWithinOne) continue;
        if (Random::value() >= collectiblePercentage) continue;
        scatterers[drawIndex(scatterers.size())]->spawnCollectibles(DecoContainer, positionOf(cell));
    }
}

}  // namespace corvane
