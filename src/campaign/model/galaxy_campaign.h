#pragma once

#include <string>
#include <vector>

#include "campaign/model/chapter.h"
#include "engine/core/ordered_map.h"
#include "level/planet_ids.h"

namespace corvane {

class BossFightsGenerator;
class MissionsGenerator;
class RandomNameGenerator;
class TokenCurrencyChest;

/// A chest that the player may claim at a total of stars.
struct StarsRewardChest {
    static void describe(Type<StarsRewardChest>& type);

    int StarsAmount = 0;
    AssetRef<TokenCurrencyChest> ChestReward;
};

/// The designed chapters, and behind them generated ones without end. Planets and chapters count from 1; a level index
/// is the planet number less 1. Names, hints and whatever concerns a generated planet reseed `Random`.
class GalaxyCampaign : public Asset {
public:
    static void describe(Type<GalaxyCampaign>& type);

    /// Throws for a planet that is not one of the designed ones.
    AssetRef<Mission> getDefinedMission(int planetNumber) const { return planets.at(planetNumber - 1); }
    AssetRef<Mission> GetFirstMission() const { return getDefinedMission(1); }
    int GetDefinedChaptersAmount() const { return static_cast<int>(Chapters.size()); }
    int GetTotalDefinedMissions() const { return static_cast<int>(planets.size()); }

    int GetChapterFirstPlanetNumber(int chapterNumber) const;
    /// 0, which is no chapter, for a number below 1.
    int GetMissionChapterNumber(int planetNumber) const;
    int GetChapterMissionsCount(int chapterNumber) const;
    int GetMissionChapterPlanetsCount(int planetNumber) const;
    /// A generated chapter is built anew by every call.
    AssetRef<Chapter> GetChapter(int chapterNumber) const;
    AssetRef<Material> GetChapterBackgroundMaterial(int chapterNumber) const;
    AssetRef<Texture> GetChapterGradientTexture(int chapterNumber) const;

    PlanetIds GetPlanetType(int planetNumber) const;
    bool IsBossFight(int planetNumber) const;
    /// The final boss is met twice: he escapes from the end of chapter 1, and falls on the last designed planet.
    bool IsDeriziFightMission(int planetNumber) const;
    /// None unless the planet is a boss fight.
    AssetRef<BossFightConfig> GetBossFightConfig(int planetNumber) const;
    /// Without `localize`, the two text keys joined by "_".
    std::string GetBossName(int planetNumber, bool localize) const;
    /// A text key.
    std::string GetRandomMissionHint(int planetNumber) const;
    std::string GetPlanetName(int planetNumber) const;

    int GetAmountOfStarsToUnlockChapter(int chapterNumber) const;
    /// The first chapter that the player's stars do not open.
    int GetNextChapterToUnlockWithStars() const;
    /// The planet after the highest completed one, or that one itself while the next chapter wants more stars.
    int GetPlayerCurrentMissionNumber() const;
    bool IsChapterDiscovered(int chapterNumber) const;
    bool IsMissionDiscovered(int planetNumber) const;

    std::vector<AssetRef<Chapter>> Chapters;
    AssetRef<corvane::MissionsGenerator> MissionsGenerator;
    AssetRef<corvane::BossFightsGenerator> BossFightsGenerator;
    AssetRef<RandomNameGenerator> RandomPlanetNamesGenerator;
    /// In the order of claiming.
    std::vector<StarsRewardChest> ChestRewards;

private:
    void onLoad() override;
    void addChapter(const Chapter& chapter, int chapterNumber);
    bool isGeneratedPlanet(int planetNumber) const { return planetNumber > GetTotalDefinedMissions(); }
    bool isGeneratedChapter(int chapterNumber) const { return chapterNumber > GetDefinedChaptersAmount(); }

    std::vector<AssetRef<Mission>> planets;
    OrderedMap<int, int> missionsChapterNumbers;
    OrderedMap<int, int> chaptersFirstMissionsNumbers;
    OrderedMap<int, AssetRef<BossFightConfig>> missionsBossFights;
};

}  // namespace corvane
