/*
 * Answers questions about planets and chapters by their number. Designed ones are looked up in
 * tables, and those behind them are worked out by arithmetic or asked of the generators. onLoad
 * fills the tables in chapter order and has to run before the lookups. Questions about stars and
 * progress read the player's state from the game data at each call, so their answers move on as
 * the player does.
 */
#include "campaign/model/galaxy_campaign.h"

#include <stdexcept>

#include "campaign/model/random_name_generator.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "level/mission/boss_fights_generator.h"
#include "level/mission/missions_generator.h"
#include "rewards/chests/token_currency_chest.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr int kGeneratedChapterLength = MissionsGenerator::GeneratedChaptersMissionsCount;
constexpr int kBossNameParts = 30;
constexpr std::int64_t kHintSeedFactor = 12345;

}  // namespace

void StarsRewardChest::describe(Type<StarsRewardChest>& type) { DESCRIBE_FIELDS(type, StarsAmount, ChestReward); }

void GalaxyCampaign::describe(Type<GalaxyCampaign>& type) {
    DESCRIBE_FIELDS(type, Chapters, MissionsGenerator, BossFightsGenerator, RandomPlanetNamesGenerator, ChestRewards);
}

void GalaxyCampaign::onLoad() {
    if (Chapters.empty()) throw std::runtime_error("a campaign needs Chapters");
    for (int number = 1; number <= GetDefinedChaptersAmount(); ++number) addChapter(*Chapters[number - 1], number);
    // One entry past the last designed chapter lets GetChapterMissionsCount subtract for that
    // chapter too, and gives the first generated chapter its start. With 3 chapters and 30
    // planets, entry 4 holds 31.
    chaptersFirstMissionsNumbers.set(GetDefinedChaptersAmount() + 1, GetTotalDefinedMissions() + 1);
}

void GalaxyCampaign::addChapter(const Chapter& chapter, int chapterNumber) {
    // Must come before the loop adds planets: with 10 planets so far, the chapter starts at 11.
    chaptersFirstMissionsNumbers.set(chapterNumber, GetTotalDefinedMissions() + 1);
    std::size_t bosses = 0;
    for (const AssetRef<Mission>& mission : chapter.Missions) {
        planets.push_back(mission);
        // The planet is already in the list, so the size of the list is its number.
        const int planetNumber = GetTotalDefinedMissions();
        missionsChapterNumbers.set(planetNumber, chapterNumber);
        // Boss tables are used up in the order of the boss missions, so reordering either list
        // changes who is fought where.
        if (mission->IsBossFight()) missionsBossFights.set(planetNumber, chapter.BossFights.at(bosses++));
    }
}

int GalaxyCampaign::GetChapterFirstPlanetNumber(int chapterNumber) const {
    const int generatedBefore = chapterNumber - GetDefinedChaptersAmount() - 1;
    // The table also covers the first generated chapter. With 3 designed chapters and 30 planets,
    // chapter 6 has 2 generated ones before it and starts at 31 plus two generated lengths.
    if (generatedBefore <= 0) return chaptersFirstMissionsNumbers.valueOr(chapterNumber);
    return GetTotalDefinedMissions() + 1 + kGeneratedChapterLength * generatedBefore;
}

int GalaxyCampaign::GetMissionChapterNumber(int planetNumber) const {
    if (!isGeneratedPlanet(planetNumber)) return missionsChapterNumbers.valueOr(planetNumber);
    // Subtracting 1 keeps a chapter's last planet out of the next chapter. With 3 designed
    // chapters, 30 planets and a length of 10, planets 31 to 40 give chapter 4, and 41 gives 5.
    return GetDefinedChaptersAmount() + 1 + (planetNumber - GetTotalDefinedMissions() - 1) / kGeneratedChapterLength;
}

int GalaxyCampaign::GetChapterMissionsCount(int chapterNumber) const {
    return GetChapterFirstPlanetNumber(chapterNumber + 1) - GetChapterFirstPlanetNumber(chapterNumber);
}

int GalaxyCampaign::GetMissionChapterPlanetsCount(int planetNumber) const {
    return GetChapterMissionsCount(GetMissionChapterNumber(planetNumber));
}

AssetRef<Chapter> GalaxyCampaign::GetChapter(int chapterNumber) const {
    if (!isGeneratedChapter(chapterNumber)) return Chapters.at(chapterNumber - 1);
    return MissionsGenerator->GenerateRandomChapter(chapterNumber, GetChapterFirstPlanetNumber(chapterNumber));
}

AssetRef<Material> GalaxyCampaign::GetChapterBackgroundMaterial(int chapterNumber) const {
    // The generator is asked directly, because a generated chapter does not carry a background of
    // its own.
    if (isGeneratedChapter(chapterNumber)) return MissionsGenerator->GetRandomChapterBackgroundMaterial(chapterNumber);
    return GetChapter(chapterNumber)->BackgroundMaterial;
}

AssetRef<Texture> GalaxyCampaign::GetChapterGradientTexture(int chapterNumber) const {
    if (isGeneratedChapter(chapterNumber)) return MissionsGenerator->GetRandomChapterBackgroundPalette(chapterNumber);
    return GetChapter(chapterNumber)->BackgroundGradientPalette;
}

PlanetIds GalaxyCampaign::GetPlanetType(int planetNumber) const {
    if (isGeneratedPlanet(planetNumber)) return MissionsGenerator->GetRandomPlanetType(planetNumber);
    return getDefinedMission(planetNumber)->PlanetType;
}

bool GalaxyCampaign::IsBossFight(int planetNumber) const {
    if (isGeneratedPlanet(planetNumber))
        return (planetNumber - GetTotalDefinedMissions()) % kGeneratedChapterLength == 0;
    return missionsBossFights.contains(planetNumber);
}

bool GalaxyCampaign::IsDeriziFightMission(int planetNumber) const {
    // Chapter 1 starts at planet 1, so its mission count is also the number of its last planet.
    return planetNumber == GetChapterMissionsCount(1) || planetNumber == GetTotalDefinedMissions();
}

AssetRef<BossFightConfig> GalaxyCampaign::GetBossFightConfig(int planetNumber) const {
    if (!IsBossFight(planetNumber)) return {};
    if (isGeneratedPlanet(planetNumber)) return BossFightsGenerator->GenerateRandomBossFight(planetNumber);
    return missionsBossFights.at(planetNumber);
}

std::string GalaxyCampaign::GetBossName(int planetNumber, bool localize) const {
    Random::seed(planetNumber - 1);
    const auto drawKey = [&](const std::string& prefix) {
        const int number = Random::range(0, kBossNameParts);
        return prefix + (IsDeriziFightMission(planetNumber) ? "DERIZI" : std::to_string(number));
    };
    // The nick is drawn before the characteristic. Swapping these two lines would give bosses
    // other names.
    const std::string nick = drawKey("BOSS_NAME_NICK_");
    const std::string characteristic = drawKey("BOSS_NAME_CHARACTERISTIC_");
    // The characteristic's text is the pattern into which the nick's text is set.
    return localize ? formatText(Localizer::text(characteristic), Localizer::text(nick)) : characteristic + "_" + nick;
}

std::string GalaxyCampaign::GetRandomMissionHint(int planetNumber) const {
    Random::seed(planetNumber * kHintSeedFactor);
    return Random::pick(MissionsGenerator->HintsIds);
}

std::string GalaxyCampaign::GetPlanetName(int planetNumber) const {
    return RandomPlanetNamesGenerator->GetRandomName(planetNumber);
}

int GalaxyCampaign::GetAmountOfStarsToUnlockChapter(int chapterNumber) const {
    if (!isGeneratedChapter(chapterNumber)) return GetChapter(chapterNumber)->StarsNeededToUnlock;
    const int generated = chapterNumber - GetDefinedChaptersAmount();
    // With 100 stars for the last designed chapter and a step of 20, the second generated chapter
    // needs 140.
    return Chapters.back()->StarsNeededToUnlock + MissionsGenerator->GeneratedChaptersStarsRequirement * generated;
}

int GalaxyCampaign::GetNextChapterToUnlockWithStars() const {
    const int stars = GameData::Instance()->getStarsCount();
    for (int number = 1; number <= GetDefinedChaptersAmount(); ++number) {
        // A chapter opens at exactly its number of stars, so only a higher requirement counts as
        // closed.
        if (Chapters[number - 1]->StarsNeededToUnlock > stars) return number;
    }
    // The loop has passed the last designed chapter, so the spare stars are not negative. With a
    // requirement of 100, a step of 20 and 145 stars, 45 spare stars open 2 generated chapters,
    // and the third is next.
    const int spare = stars - Chapters.back()->StarsNeededToUnlock;
    return GetDefinedChaptersAmount() + 1 + spare / MissionsGenerator->GeneratedChaptersStarsRequirement;
}

int GalaxyCampaign::GetPlayerCurrentMissionNumber() const {
    const int completed = GameData::Instance()->topMissionNumber();
    // If planet 10 ends chapter 1 and the stars do not open chapter 2 yet, the player stays on 10
    // instead of moving to 11.
    return GetMissionChapterNumber(completed + 1) < GetNextChapterToUnlockWithStars() ? completed + 1 : completed;
}

bool GalaxyCampaign::IsChapterDiscovered(int chapterNumber) const {
    // Discovery goes by whole chapters: every planet of the current planet's chapter counts as
    // discovered, even those still ahead of the player.
    return GetMissionChapterNumber(GetPlayerCurrentMissionNumber()) >= chapterNumber;
}

bool GalaxyCampaign::IsMissionDiscovered(int planetNumber) const {
    return IsChapterDiscovered(GetMissionChapterNumber(planetNumber));
}

}  // namespace corvane
