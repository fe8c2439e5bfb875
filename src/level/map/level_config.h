#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "level/map/level_piece.h"
#include "level/planet_ids.h"
#include "shell/audio/sound_ids.h"
#include "state/config/list_config.h"

namespace corvane {

class CollectibleSpawn;

/// A template, and the missions at which the map generator may use it.
struct PieceSpecs {
    static void describe(Type<PieceSpecs>& type);

    /// `template` in content.
    Ref<SceneObject> original;
    int minLevel = 0;
    /// -1 for no last mission.
    int maxLevel = -1;
};

struct DecoGroup {
    static void describe(Type<DecoGroup>& type);

    std::vector<PieceSpecs> decos;
};

struct AmbientSpecs {
    static void describe(Type<AmbientSpecs>& type);

    Ref<SceneObject> effect;
    AssetRef<SoundClip> audio;
};

struct FogSpecs {
    static void describe(Type<FogSpecs>& type);

    Color fogCenter;
    Color fogEdge;
    Color ShadowColor;
    float fogRadius = 0;
};

/// Everything that the maps of one planet kind are built from.
class LevelAssets : public Asset {
public:
    static void describe(Type<LevelAssets>& type);

    std::vector<PieceSpecs> pieces;
    /// Each map uses one.
    std::vector<DecoGroup> decoGroups;
    std::vector<PieceSpecs> replacements;
    std::vector<PieceSpecs> collectibles;
    std::vector<AmbientSpecs> ambientEffects;
    std::vector<FogSpecs> fog;
};

/// One planet kind. Its look-ups need the assets loaded, and take the mission's index.
struct LevelSpecs : IListItem<PlanetIds> {
    static constexpr std::string_view levelAssetsDirectory = "Config/Levels/";

    static void describe(Type<LevelSpecs>& type);

    void LoadLevelAssets();
    void UnloadLevelAssets() { levelAssets = {}; }

    std::vector<Ref<LevelPiece>> getPieces(int level) const;
    std::vector<Ref<LevelPiece>> getReplacements(int level) const;
    std::vector<Ref<CollectibleSpawn>> getCollectibles(int level) const;
    /// These three draw anew at every call.
    std::vector<Ref<DecoPiece>> getDecos(int level) const;
    std::optional<AmbientSpecs> getRandomAmbientEffect() const;
    std::optional<FogSpecs> getRandomFog() const;

    Color backgroundColor;
    SoundIds footSteps = SoundIds::SOUND_NONE;
    AssetRef<SoundClip> calmMusic;
    AssetRef<SoundClip> combatMusic;
    std::string levelAssetsName;
    AssetRef<LevelAssets> levelAssets;
};

class LevelConfig : public ListConfig<LevelSpecs, PlanetIds> {};

}  // namespace corvane
