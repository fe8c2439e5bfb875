#pragma once

#include <optional>
#include <vector>

#include "state/hub/accessor_family.h"

namespace corvane {

class GalaxyCampaign;
struct OwedChest;
struct OwedChestCoins;
struct OwedMissionResults;

/// How far the player has come in the campaign. A mission's index counts from 0, and its number from 1.
class GameDataProgress : public AccessorFamily<GameDataProgress> {
public:
    static constexpr int kStarsPerMission = 3;

    static void describe(Type<GameDataProgress>& type);

    const AssetRef<GalaxyCampaign>& getCampaign() const { return _galaxyCampaign; }
    /// "Intro" for a newcomer, "MainMenu" for everyone else.
    std::string getStartingSceneName() const;

    void setLevelAsCompleted(int levelIndex);
    /// Marks the running mission as won, and saves.
    void levelCompleted();
    /// For developers: completes the first `count` missions, and saves.
    void setCompletedLevels(int count);
    /// An index; -1 on a new profile.
    int getHighestCompletedLevel() const;
    /// The same as a number, which is how analytics reports it; 0 on a new profile.
    int topMissionNumber() const { return getHighestCompletedLevel() + 1; }
    bool isLevelCompleted(int levelIndex) const { return getHighestCompletedLevel() >= levelIndex; }
    bool isLevelAvailable(int levelIndex) const;

    /// A mission has room for four optional objectives and four crystal pickups.
    void setOptionalObjectiveOnMissionAsCompleted(int missionIndex, int objectiveIndex);
    bool isOptionalObjectiveOnMissionCompleted(int missionIndex, int objectiveIndex) const;
    void setCrystalsCollected(int levelIndex, int crystalsId);
    bool isCrystalsCollected(int levelIndex, int crystalsId) const;

    void setMissionStar(int missionIndex, int starIndex);
    bool isMissionStarObtained(int missionIndex, int starIndex) const;
    int getStarsCount() const;
    int getNumberOfStarsFromBossFights() const;
    int getNumberOfMissionsWithThreeStars() const;
    int getNumberOfBossMissionsWithThreeStars() const;
    /// The last chapter up to which no star is missing; 0 when there is none.
    int getHighestNumberOfChapterWithAllMisionsHavingThreeStars() const;
    void UpdateGetAllStarsInChaptersTrophies();

    int GetClaimedCampaignChestsAmount() const;
    void SetClaimedCampaignChestsAmount(int amount);
    int GetGuarantedCompletedSectorHint() const;
    void SetGuarantedCompletedSectorHint(int sector);
    /// At least 1.
    int GetLastCinematicSector() const;
    void SetLastCinematicSector(int sectorIndex);
    bool getShouldShowGalaxyResetPopup() const;
    void setShouldShowGalaxyResetPopup(bool value);

    /// What a won mission's results, and the chests that they and others give, still owe: each is saved in the same
    /// save as what makes it owed, and dropped in the save that pays it. What a run leaves owed is paid as the next
    /// one starts (`OwedRewards`).
    std::optional<OwedMissionResults>& MissionResultsOwed();
    std::vector<OwedChest>& ChestsOwed();
    std::optional<OwedChestCoins>& ChestCoinsOwed();

    // What one screen leaves for the next. None of it is saved.

    bool CompletedCurrentLevelFirstTime = false;
    int LastMissionStarsObtained = 0;
    /// -1 until a mission has been started from the galaxy map.
    int LastMissionNumberPlayedThisSession = -1;

private:
    int starsOf(int missionIndex) const;
    /// The sum of `score(index)` over the completed missions that can have stars.
    template <class Score>
    int sumOverMissions(Score score) const;

    AssetRef<GalaxyCampaign> _galaxyCampaign;
};

}  // namespace corvane
