/*
 * Spreads crystal caches over the map and pays for each as it is picked up. The first object's
 * onStart checks in the game data which caches were collected before, stands in for the first one
 * left and instantiates the prefab for the rest. The copies are linked to it and carry
 * childObjective, so their own lists stay empty. onUpdate of the first object then polls the whole
 * list, itself included, and pays out.
 */
#include "objectives/kinds/objective_crystals.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "level/map/level_generator.h"
#include "level/pickups/crystals_gameplay_handler.h"
#include "level/session/level_controller.h"
#include "shell/audio/audio_manager.h"
#include "state/game_data.h"

namespace corvane {
namespace {

// In cells.
constexpr int kRoomyClearance = 2;
constexpr int kTightClearance = 1;
constexpr int kDistanceFromDropSite = 5;

bool wasCollectedBefore(int crystalsId) {
    const GameData& hub = *GameData::Instance();
    return hub.isCrystalsCollected(hub.getSessionLevel(), crystalsId);
}

}  // namespace

void ObjectiveCrystals::describe(Type<ObjectiveCrystals>& type) {
    type.base<ObjectivePickUpItem>();
    DESCRIBE_FIELDS(type, objectiveCrystalsPrefab, minCrystalsAmount, maxCrystalsAmount, numberOfSpawns,
                    childObjective);
}

void ObjectiveCrystals::onStart() {
    if (childObjective) return;
    int collectedBefore = 0;
    for (int id = 0; id < numberOfSpawns; ++id) collectedBefore += wasCollectedBefore(id);
    // With 3 spawns and ids 0 to 2 all collected, the sum is 3 and nothing is left to gather.
    if (collectedBefore == numberOfSpawns) return object().setActive(false);
    scatterCaches();
}

std::vector<Vec3> ObjectiveCrystals::findCandidatePoints() const {
    const LevelGenerator& map = *findAny<LevelGenerator>();
    std::vector<Vec3> points = map.getSpawns(kRoomyClearance, kDistanceFromDropSite);
    // The tighter search replaces the roomy result rather than adding to it: 2 roomy points for 3
    // spawns are dropped.
    if (std::ssize(points) < numberOfSpawns) points = map.getSpawns(kTightClearance, kDistanceFromDropSite);
    // Longest vector first, so index 0, which scatterCaches takes first, is the point farthest
    // from the origin.
    std::ranges::stable_sort(points, std::greater(), &Vec3::lengthSquared);
    return points;
}

void ObjectiveCrystals::scatterCaches() {
    std::vector<Vec3> candidates = findCandidatePoints();
    Vec3 point = object().position();
    int pick = 0;
    // Each cache, even one collected before, takes up a point; a map with none registers no cache, not even this one.
    for (int id = 0; id < numberOfSpawns && !candidates.empty(); ++id) {
        const int amount = Random::range(minCrystalsAmount, maxCrystalsAmount + 1);
        if (!wasCollectedBefore(id)) _crystals.push_back({id, amount, placeCache(point)});

        // The point chosen here serves the next id. Id 0 has the object's own position, id 1 the
        // farthest candidate, as pick starts at 0, and later ids random ones. Erasing keeps a
        // candidate from being used twice.
        point = candidates[static_cast<std::size_t>(pick)];
        candidates.erase(candidates.begin() + pick);
        pick = Random::range(0, static_cast<int>(candidates.size()));
    }
}

Ref<ObjectivePickUpItem> ObjectiveCrystals::placeCache(Vec3 point) {
    if (_crystals.empty()) {
        object().setPosition(point);
        return this;
    }
    const Ref<ObjectiveCrystals> cache = instantiate(objectiveCrystalsPrefab, point, Quat(), object().parent());
    LevelController::increaseMeshBounds(cache->object(), 1);
    // Without this flag the copy's onStart would scatter caches of its own.
    cache->childObjective = true;
    cache->SetActive();
    LinkObjective(cache->find<IObjectiveHandler>());
    return cache;
}

void ObjectiveCrystals::onUpdate() {
    ObjectivePickUpItem::onUpdate();
    // Backwards, so that erasing an entry doesn't shift those still to be visited.
    for (auto i = std::ssize(_crystals) - 1; i >= 0; --i) {
        const auto [id, amount, cache] = _crystals[static_cast<std::size_t>(i)];
        if (cache->ownProgress() < 1) continue;
        LevelController::Instance()->crystalsCounter->tweenCrystals(cache->object().position(), amount, id);
        _crystals.erase(_crystals.begin() + i);
        AudioManager::Instance()->playSound(SoundIds::SOUND_CRYSTALS_PICKUP);
    }
}

}  // namespace corvane
