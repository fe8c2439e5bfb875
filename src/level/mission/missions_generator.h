#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "level/mission/mission.h"

namespace corvane {

class Chapter;
class Material;
class Texture;

CORVANE_ENUM(GeneratedStarConditionsType, ALL, NOT_FOR_BOSS, ONLY_FOR_BOSS);

/// A star condition that a generated mission may get.
struct GeneratedStarConditions {
    static void describe(Type<GeneratedStarConditions>& type);

    /// The kind's `remoteId`.
    std::string conditionType;
    std::string conditionArgs;
    GeneratedStarConditionsType type = GeneratedStarConditionsType::ALL;
};

/// The candidates for one of the three stars.
struct GeneratedStarConditionsHelper {
    static void describe(Type<GeneratedStarConditionsHelper>& type);

    std::vector<GeneratedStarConditions> conditions;
};

/// Makes the endless chapters behind the campaign, and knows every kind of star condition.
/// Each generating call reseeds `Random` with its number, so the same number always gives the same content.
class MissionsGenerator : public Asset {
public:
    static constexpr int GeneratedChaptersMissionsCount = 8;

    static void describe(Type<MissionsGenerator>& type);

    /// Seven ordinary missions and a boss.
    AssetRef<Chapter> GenerateRandomChapter(int chapterNumber, int firstMissionNumber);
    AssetRef<Mission> GenerateRandomMission(int missionNumber);
    AssetRef<Mission> GenerateBossMission(int missionNumber);
    PlanetIds GetRandomPlanetType(int missionNumber) const;
    AssetRef<Material> GetRandomChapterBackgroundMaterial(int chapterNumber) const;
    AssetRef<Texture> GetRandomChapterBackgroundPalette(int chapterNumber) const;

    /// The kind with that `remoteId`; none, with an error logged, when there is none.
    AssetRef<StarConditionScript> GetConditionScript(std::string_view id);
    void UpdateVariables();

    std::vector<std::string> HintsIds;
    /// The stars that each generated chapter needs beyond the one before it; at least 1.
    int GeneratedChaptersStarsRequirement = 12;

private:
    void onLoad() override;
    void FillStarConditionDictionary();
    AssetRef<Mission> beginMission(int missionNumber) const;
    void addEndObjective(Mission& mission, int mandatoryCount) const;
    void addStarConditions(Mission& mission, bool isBoss);
    std::optional<StarCondition> drawStarCondition(std::size_t slot, bool isBoss);

    std::vector<PlanetIds> PlanetTypes;
    std::vector<Ref<SceneObject>> MandatoryObjectives;
    std::vector<Ref<SceneObject>> OptionalObjectives;
    Ref<SceneObject> EndObjective;
    Ref<SceneObject> BossObjective;
    std::vector<AssetRef<Material>> RandomChapterBackgroundMaterials;
    std::vector<AssetRef<Texture>> RandomChapterBackgroundPalettes;
    std::vector<AssetRef<StarConditionScript>> StarConditionList;
    std::optional<OrderedMap<std::string, AssetRef<StarConditionScript>>> StarConditionDict;
    std::vector<GeneratedStarConditionsHelper> GeneratedConditions;
};

}  // namespace corvane
