/*
 * Runs the build of a map from start to finish: load the planet's assets, seed the generator,
 * carve the cave, tile it, place markers and props, then set background, sound, outline and fog.
 * The steps hand their work on through shared grids, with generateWalls filling _map and _edgeMap
 * first. The assets are released at the end of onStart, so a step that looks something up in the
 * specs has to come before that.
 */
#include "level/map/level_generator.h"

#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "level/map/ambience.h"
#include "level/map/level_config.h"
#include "level/map/wall_grid.h"
#include "level/mission/mission.h"
#include "shell/audio/audio_manager.h"
#include "state/game_data.h"

namespace corvane {
namespace {

/// Of the nine cells around one, how many must be wall for it to become wall.
constexpr int kSmoothingMajority = 5;
// Stricter than smoothing: a cell whose square of nine holds exactly five walls ends up open here,
// where a smoothing pass would make it wall.
constexpr int kFinalMajority = 6;
constexpr float kOutlineHeight = 2;

}  // namespace

// Scaling by 0.99 keeps the top draw in range: for a count of 3, a draw of 1 gives 2.97 and so
// index 2, not 3.
std::size_t drawIndex(std::size_t count) {
    // A draw can be exactly 1.
    return static_cast<std::size_t>(Random::value() * 0.99f * static_cast<float>(count));
}

void LevelGenerator::describe(Type<LevelGenerator>& type) {
    DESCRIBE_FIELDS(type, backgroundCamera, container, DecoContainer, spawnContainer, ambientAudio,
                    MaxItemsPerContainer, openWidth, openHeight, wallPercentage, replacementPercentage, decoPercentage,
                    collectiblePercentage, iterations, pieceSize, cameraFacing);
    DESCRIBE_STATE(type, _maxWidth, _maxHeight);
    DESCRIBE_METHODS(type, generateCollectibles);
}

void LevelGenerator::onStart() {
    GameData& game = *GameData::Instance();
    const PlanetIds planet = game.getSessionPlanet();
    LevelSpecs* specs = LevelConfig::getSpecs(planet);
    if (specs) specs->LoadLevelAssets();
    if (!specs || !specs->levelAssets) return Debug::LogError("There are no level assets for " + enumName(planet));

    startContainer();
    _maxWidth = toInt(game.getSessionMapSize().x);
    _maxHeight = toInt(game.getSessionMapSize().y);
    Random::seed(game.getSessionLevelSeed());

    const bool isBase = planet == PlanetIds::PLANET_BASE;
    generateWalls(isBase);
    tile(specs->getPieces(game.getSessionLevel()));
    if (!isBase) {
        const auto mission = game.GetCurrentMission();
        if (mission && !mission->levelPieces.empty()) {
            placeCustomPieces(*mission);
        } else {
            replaceOpenPieces(specs->getReplacements(game.getSessionLevel()));
        }
    }
    generateSpawns();
    if (!isBase) generateDecos(*specs);
    finishAmbience(*specs);
    specs->UnloadLevelAssets();
}

void LevelGenerator::generateWalls(bool isBase) {
    _map = borderedWalls(_maxWidth, _maxHeight);
    if (!isBase) scatterWalls(_map, wallPercentage, {openWidth, openHeight});
    for (int pass = 0; pass < iterations; ++pass) _map = wallsByMajority(_map, kSmoothingMajority);
    // Whatever the centre cannot reach becomes wall, which closes pockets cut off from it.
    _map = inverted(reachableFrom(_map, _map.centre()));
    _map = wallsByMajority(_map, kFinalMajority);
    // Taken before pieces and markers are entered in _map as walls, so it keeps the shape of the
    // cave itself.
    _edgeMap = inverted(wallsByMajority(_map, kSmoothingMajority));
}

void LevelGenerator::finishAmbience(const LevelSpecs& specs) {
    if (backgroundCamera) backgroundCamera->find<Camera>()->backgroundColor = specs.backgroundColor;

    // The draw comes before the test of ambientAudio, so a scene without that source does not
    // shift the fog's draw below.
    if (const auto ambient = specs.getRandomAmbientEffect(); ambient && ambient->audio && ambientAudio) {
        ambientAudio->clip = ambient->audio;
        AudioManager::Instance()->playSound(*ambientAudio);
    }

    _cameraLimits = traceOutline(_edgeMap, pieceSize);
    if (const Ref<LineRenderer> line = find<LineRenderer>()) {
        line->positions.clear();
        for (const Vec2 limit : _cameraLimits) line->positions.push_back({limit.x, kOutlineHeight, limit.y});
    }

    const std::optional<FogSpecs> fog = specs.getRandomFog();
    if (const Ref<FogShaderHelper> helper = find<FogShaderHelper>(); helper && fog) helper->SetSpecs(*fog);
}

}  // namespace corvane
