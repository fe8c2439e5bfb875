/*
 * Describes the planet tables to the type system and answers which templates, ambience and fog a
 * mission may use. LoadLevelAssets has to come before the look-ups, since they all read through
 * levelAssets. The look-ups of pieces, replacements, collectibles and props share one filter by
 * mission, and props are first narrowed to one drawn group.
 */
#include "level/map/level_config.h"

#include <algorithm>

#include "engine/core/random.h"
#include "level/pickups/collectible_spawn.h"
#include "state/utils.h"

namespace corvane {
namespace {

template <class T>
std::vector<Ref<T>> getAvailablePieces(const std::vector<PieceSpecs>& rows, int level) {
    std::vector<Ref<T>> offered;
    for (const PieceSpecs& row : rows) {
        // Both bounds are inclusive: minLevel 3 with maxLevel 5 offers the row at levels 3, 4 and
        // 5, and with -1 from 3 onwards.
        if (!row.original || level < row.minLevel || (row.maxLevel != -1 && level > row.maxLevel)) continue;
        // A template without a T is left out, so the result can be shorter than the rows that
        // match.
        if (const Ref<T> component = row.original->find<T>()) offered.push_back(component);
    }
    return offered;
}

template <class T>
std::optional<T> drawFrom(const std::vector<T>& entries) {
    return entries.empty() ? std::nullopt : std::optional(Utils::randomFromArray(entries));
}

}  // namespace

void PieceSpecs::describe(Type<PieceSpecs>& type) {
    // The field is named by hand because `template` is a C++ keyword and cannot be a member's
    // name.
    type.field("template", &PieceSpecs::original);
    DESCRIBE_FIELDS(type, minLevel, maxLevel);
}

void DecoGroup::describe(Type<DecoGroup>& type) { DESCRIBE_FIELDS(type, decos); }

void AmbientSpecs::describe(Type<AmbientSpecs>& type) { DESCRIBE_FIELDS(type, effect, audio); }

void FogSpecs::describe(Type<FogSpecs>& type) { DESCRIBE_FIELDS(type, fogCenter, fogEdge, ShadowColor, fogRadius); }

void LevelAssets::describe(Type<LevelAssets>& type) {
    DESCRIBE_FIELDS(type, pieces, decoGroups, replacements, collectibles, ambientEffects, fog);
}

void LevelSpecs::describe(Type<LevelSpecs>& type) {
    type.base<IListItem<PlanetIds>>();
    DESCRIBE_FIELDS(type, backgroundColor, footSteps, calmMusic, combatMusic, levelAssetsName);
}

void LevelSpecs::LoadLevelAssets() {
    levelAssets = Resources::load<LevelAssets>(std::string(levelAssetsDirectory) + levelAssetsName);
}

std::vector<Ref<LevelPiece>> LevelSpecs::getPieces(int level) const {
    return getAvailablePieces<LevelPiece>(levelAssets->pieces, level);
}

std::vector<Ref<LevelPiece>> LevelSpecs::getReplacements(int level) const {
    return getAvailablePieces<LevelPiece>(levelAssets->replacements, level);
}

std::vector<Ref<CollectibleSpawn>> LevelSpecs::getCollectibles(int level) const {
    return getAvailablePieces<CollectibleSpawn>(levelAssets->collectibles, level);
}

std::vector<Ref<DecoPiece>> LevelSpecs::getDecos(int level) const {
    // The group is drawn even when there is none to choose, so that every later draw of the map stays where it was.
    const std::vector<DecoGroup>& groups = levelAssets->decoGroups;
    // With three groups the index is 0, 1 or 2. With none, max keeps the range at 0 to 1, so a
    // draw can still be made.
    const auto drawn = static_cast<std::size_t>(Random::range(0, std::max(static_cast<int>(groups.size()), 1)));
    if (groups.empty()) return {};
    return getAvailablePieces<DecoPiece>(groups[drawn].decos, level);
}

std::optional<AmbientSpecs> LevelSpecs::getRandomAmbientEffect() const { return drawFrom(levelAssets->ambientEffects); }

std::optional<FogSpecs> LevelSpecs::getRandomFog() const { return drawFrom(levelAssets->fog); }

}  // namespace corvane
