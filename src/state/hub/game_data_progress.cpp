/*
 * Records campaign progress in the profile: the highest completed level, and packed bits for
 * objectives, crystals and stars. Bits are set through Mark, which tells whether one is new, so
 * the star count and the star trophies move once per star. Queries combine the bits with the
 * highest completed level, which stands for the levels below it as well. Only levelCompleted and
 * setCompletedLevels ask for a save; after the other setters that is left to the caller.
 */
#include "campaign/model/galaxy_campaign.h"
#include "engine/scene/describe.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "shell/social/social_manager.h"
#include "state/game_data.h"
#include "state/profile/player_data.h"
#include "state/session_data.h"

namespace corvane {
namespace {

constexpr int kBitsPerByte = 8;
// Two missions of three stars take six bits of a byte, and the top two stay unused.
constexpr int kMissionsPerStarByte = 2;

/// One bit in one of the profile's lists of bytes.
struct Mark {
    int byte;
    int bit;

    bool exists() const { return byte >= 0 && bit >= 0 && bit < kBitsPerByte; }

    // A byte past the end reads as not set, so a list need not be as long as the campaign. The
    // exists() test comes first because it keeps negative values out of the index and the shift.
    bool isSetIn(const std::vector<std::uint8_t>& bytes) const {
        return exists() && byte < std::ssize(bytes) && (bytes[byte] >> bit & 1);
    }

    /// True when the mark is new.
    bool setIn(std::vector<std::uint8_t>& bytes) const {
        if (!exists() || isSetIn(bytes)) return false;
        growToInclude(bytes, byte) |= 1 << bit;
        return true;
    }
};

/// Crystals share a mission's byte with its optional objectives, and fill it from the top.
Mark crystalMark(int levelIndex, int crystalsId) { return {levelIndex, kBitsPerByte - 1 - crystalsId}; }

// Mission 5, star 1 gives byte 5 / 2 = 2 and bit 1 * 3 + 1 = 4. An impossible index gives a mark
// that exists() rejects, so callers need no check of their own.
Mark starMark(int missionIndex, int starIndex) {
    constexpr int kStars = GameData::kStarsPerMission;
    if (missionIndex < 0 || starIndex < 0 || starIndex >= kStars) return {-1, -1};
    return {missionIndex / kMissionsPerStarByte, missionIndex % kMissionsPerStarByte * kStars + starIndex};
}

}  // namespace

void GameDataProgress::describe(Type<GameDataProgress>& type) { DESCRIBE_FIELDS(type, _galaxyCampaign); }

std::string GameDataProgress::getStartingSceneName() const {
    return getHighestCompletedLevel() != -1 || hub().isTutorialCompleted() ? "MainMenu" : "Intro";
}

void GameDataProgress::setLevelAsCompleted(int levelIndex) {
    // Read before the highest level moves, or it would be false every time. A negative index
    // counts as completed even on a new profile, since -1 >= -1, and so ends at the return below.
    CompletedCurrentLevelFirstTime = !isLevelCompleted(levelIndex);
    if (levelIndex >= 0) growToInclude(profile().completedObjectives, levelIndex);
    if (!CompletedCurrentLevelFirstTime) return;

    // Reached only for a level above the old highest, so the value cannot drop here. Going from 2
    // to 5 makes 3 and 4 count as completed too.
    profile().highestCompletedLevelIndex = levelIndex;
    if (const Ref<SocialManager> social = SocialManager::Instance())
        social->SetLeaderboardsScore(social->campaignLeaderboardId, topMissionNumber());
    // Index 4 sends 5 to the leaderboard but 6 to this list, one beyond the completed mission.
    TrophiesManager::SetListTrophyProgress(hub().getTrophies()->ReachPlanetTrophies, topMissionNumber() + 1);
}

// Leaves the highest completed level alone; for that to be in this save, setLevelAsCompleted has
// to run first.
void GameDataProgress::levelCompleted() {
    session().levelReturnState = LevelEndState::STATE_SUCCESS;
    hub().savePlayerData();
}

void GameDataProgress::setCompletedLevels(int count) {
    for (int levelIndex = 0; levelIndex < count; ++levelIndex) setLevelAsCompleted(levelIndex);
    hub().savePlayerData();
}

std::optional<OwedMissionResults>& GameDataProgress::MissionResultsOwed() { return profile().owedMissionResults; }
std::vector<OwedChest>& GameDataProgress::ChestsOwed() { return profile().owedChests; }
std::optional<OwedChestCoins>& GameDataProgress::ChestCoinsOwed() { return profile().owedChestCoins; }

int GameDataProgress::getHighestCompletedLevel() const { return profile().highestCompletedLevelIndex; }

bool GameDataProgress::isLevelAvailable(int levelIndex) const {
    return levelIndex < _galaxyCampaign->GetPlayerCurrentMissionNumber();
}

void GameDataProgress::setOptionalObjectiveOnMissionAsCompleted(int missionIndex, int objectiveIndex) {
    // The mission gets its byte even for an objective that has no bit in it.
    if (missionIndex >= 0) growToInclude(profile().completedObjectives, missionIndex);
    Mark{missionIndex, objectiveIndex}.setIn(profile().completedObjectives);
}

bool GameDataProgress::isOptionalObjectiveOnMissionCompleted(int missionIndex, int objectiveIndex) const {
    return Mark{missionIndex, objectiveIndex}.isSetIn(profile().completedObjectives);
}

void GameDataProgress::setCrystalsCollected(int levelIndex, int crystalsId) {
    // Id 0 takes bit 7 and id 3 bit 4, while objectives 0 to 3 take bits 0 to 3. Ids must stay
    // within 0 to 3, as id 4 would land on objective 3.
    crystalMark(levelIndex, crystalsId).setIn(profile().completedObjectives);
}

bool GameDataProgress::isCrystalsCollected(int levelIndex, int crystalsId) const {
    return crystalMark(levelIndex, crystalsId).isSetIn(profile().completedObjectives);
}

void GameDataProgress::setMissionStar(int missionIndex, int starIndex) {
    const bool isBoss = hub().isBossLevel(missionIndex);
    if (missionIndex >= 0) growToInclude(profile().collectedStars, missionIndex / kMissionsPerStarByte);
    // A fourth star would be the first of the next mission, so it is no star at all.
    if (starMark(missionIndex, starIndex).setIn(profile().collectedStars)) {
        ++profile().starsCount;
        const CorvaneTrophies& trophies = *hub().getTrophies();
        TrophiesManager::AddListTrophyProgress(trophies.IsBossFightTropies, 1,
                                               {{"ITEM", "STARS"}, {"ISBOSSFIGHT", isBoss ? "TRUE" : "FALSE"}});
        TrophiesManager::AddListTrophyProgress(trophies.CollectSomethingTrophies, 1, {{"ITEM", "STARS"}});
    }
    // Runs even for a star already held, because the chapter result also depends on completed
    // levels, which may have risen since.
    UpdateGetAllStarsInChaptersTrophies();
}

bool GameDataProgress::isMissionStarObtained(int missionIndex, int starIndex) const {
    return starMark(missionIndex, starIndex).isSetIn(profile().collectedStars);
}

int GameDataProgress::getStarsCount() const { return profile().starsCount; }

int GameDataProgress::starsOf(int missionIndex) const {
    int stars = 0;
    for (int star = 0; star < kStarsPerMission; ++star) stars += isMissionStarObtained(missionIndex, star);
    return stars;
}

// Stops at the first mission not completed or where the star bytes end. Three bytes cover 6
// missions, but with index 3 as the highest completed only 0 to 3 are scored.
template <class Score>
int GameDataProgress::sumOverMissions(Score score) const {
    const int marked = static_cast<int>(profile().collectedStars.size()) * kMissionsPerStarByte;
    int sum = 0;
    for (int index = 0; index < marked && isLevelCompleted(index); ++index) sum += score(index);
    return sum;
}

int GameDataProgress::getNumberOfMissionsWithThreeStars() const {
    return sumOverMissions([this](int index) { return starsOf(index) == kStarsPerMission; });
}

int GameDataProgress::getNumberOfStarsFromBossFights() const {
    return sumOverMissions([this](int index) { return hub().isBossLevel(index) ? starsOf(index) : 0; });
}

int GameDataProgress::getNumberOfBossMissionsWithThreeStars() const {
    return sumOverMissions(
        [this](int index) { return hub().isBossLevel(index) && starsOf(index) == kStarsPerMission; });
}

// Walks from the first mission until one is not completed or lacks a star, and takes a chapter as
// finished when the next one starts right after the current mission. If chapter 2 runs from number
// 11 to 20, index 9 sets the result to 1, and a star missing at number 14 ends the walk with 1.
int GameDataProgress::getHighestNumberOfChapterWithAllMisionsHavingThreeStars() const {
    int perfectChapter = 0;
    for (int index = 0; isLevelCompleted(index) && starsOf(index) == kStarsPerMission; ++index) {
        const int number = index + 1;
        const int chapter = _galaxyCampaign->GetMissionChapterNumber(number);
        if (_galaxyCampaign->GetChapterFirstPlanetNumber(chapter + 1) == number + 1) perfectChapter = chapter;
    }
    return perfectChapter;
}

void GameDataProgress::UpdateGetAllStarsInChaptersTrophies() {
    const int chapter = getHighestNumberOfChapterWithAllMisionsHavingThreeStars();
    if (chapter > 0) TrophiesManager::SetListTrophyProgress(hub().getTrophies()->AllStarsInChapterTrophies, chapter);
}

int GameDataProgress::GetClaimedCampaignChestsAmount() const { return profile().ClaimedCampaignChestsAmount; }
void GameDataProgress::SetClaimedCampaignChestsAmount(int amount) { profile().ClaimedCampaignChestsAmount = amount; }
int GameDataProgress::GetGuarantedCompletedSectorHint() const { return profile().guarantedCompletedSectorHint; }
void GameDataProgress::SetGuarantedCompletedSectorHint(int sector) { profile().guarantedCompletedSectorHint = sector; }
// The floor applies on reading only: a stored 0 stays 0 and comes back as 1.
int GameDataProgress::GetLastCinematicSector() const { return std::max(profile().lastCinematicSector, 1); }
void GameDataProgress::SetLastCinematicSector(int sectorIndex) { profile().lastCinematicSector = sectorIndex; }
bool GameDataProgress::getShouldShowGalaxyResetPopup() const { return profile().shouldShowGalaxyResetPopup; }
void GameDataProgress::setShouldShowGalaxyResetPopup(bool value) { profile().shouldShowGalaxyResetPopup = value; }

}  // namespace corvane
