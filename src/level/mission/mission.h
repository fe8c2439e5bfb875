#pragma once

#include <string>
#include <vector>

#include "engine/data/asset.h"
#include "level/map/level_piece.h"
#include "level/planet_ids.h"

namespace corvane {

class IObjectiveHandler;
class StarConditionScript;

/// Objective `ChildIndex` waits until objective `ParentIndex` has been completed.
struct ObjectiveDependency {
    /// Content writes `[parent, child]`.
    static ObjectiveDependency fromData(const DataNode& node);

    bool operator==(const ObjectiveDependency&) const = default;

    int ParentIndex = 0;
    int ChildIndex = 0;
};

struct Objective {
    static void describe(Type<Objective>& type);

    /// Makes this run's instance of the template.
    Ref<SceneObject> CreateObjective();

    Ref<SceneObject> MainTemplate;
    bool IsOptional = false;

    // The state of the current run. The references empty themselves when its scene goes.
    Ref<IObjectiveHandler> Handler{};
    Ref<SceneObject> ObjectiveObject{};
    /// The objectives that this one still waits for.
    std::vector<int> ParentObjectives{};
};

struct StarCondition {
    static void describe(Type<StarCondition>& type);

    /// Hands the parameter to the kind, which missions share. Call it before showing or judging the condition.
    void setStarConditionValue() const;

    AssetRef<StarConditionScript> starConditionScript;
    std::string starConditionParam;
};

/// One planet: where it is played, what has to be done there and what earns its three stars.
class Mission : public Asset {
public:
    static void describe(Type<Mission>& type);

    /// Whether the name of an objective's template has "Boss" in it.
    bool IsBossFight() const;
    /// Applies the remote "MissionData" of this asset's name: "star,kind,parameter" entries joined by "|".
    void UpdateVariables();

    /// Empty for a generated name.
    std::string PlanetName;
    /// In cells. Zero leaves the size to the difficulty.
    Vec2 mapSize;
    PlanetIds PlanetType = PlanetIds::PLANET_JUNGLE;
    /// A text key; empty for a random hint.
    std::string HintId;
    bool spawnRoboBuddy = true;
    std::vector<Objective> Objectives;
    std::vector<ObjectiveDependency> ObjectivesDependencies;
    std::vector<StarCondition> starConditionsList;
    std::vector<CustomLevelPiece> levelPieces;
    Vec2 customPlayerSpawnPosition;
    std::vector<PlayerSpawnPoint> spawnPositions;

private:
    void onLoad() override;
};

}  // namespace corvane
