// The commands that change the profile: currencies, levels, cards, stars, offers and the player's clock.

#include <array>
#include <limits>

#include "devtools/console/console_arguments.h"
#include "devtools/console/console_manager.h"
#include "engine/core/enum.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "leaderboards/rank_up_reward_panel.h"
#include "shell/transitions/transition_manager.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/price_list_config.h"
#include "skills/weapons/weapon_ids.h"
#include "state/debug.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr std::string_view kCurrencySource = "Debug";
/// What "unlockmost" gives.
constexpr int kPlentyOfCurrency = 999999999;
constexpr int kMostLevels = 10;
constexpr int kMostStars = 14;
constexpr int kMostTokens = 787;
/// "rTokens" gives each skill up to this many.
constexpr int kMostRandomTokens = 4;

/// The offers of "addach", by index; the first two have no name.
constexpr std::array<std::string_view, 13> kAchievementOffers{
    "",
    "",
    "AchievementOfferChapter3",
    "AchievementOfferChapter6",
    "AchievementOfferChapter9",
    "AchievementOfferChapter12",
    "AchievementOfferEventTop3",
    "AchievementOfferEventRank2",
    "AchievementOfferEventRank3",
    "AchievementOfferEventRank4",
    "AchievementOfferEventRank5",
    "AchievementOfferEventRank6",
    "AchievementOfferEventRank7",
};

GameData& hub() { return *GameData::Instance(); }

void refuseBelowOne(std::string_view command, int value) {
    ConsoleArguments::refuse(command, toText(value), "a count of 1 or more");
}

void setStars(int missionIndex, int stars) {
    for (int star = 0; star < stars; ++star) {
        if (!hub().isMissionStarObtained(missionIndex, star)) hub().setMissionStar(missionIndex, star);
    }
}

/// Each on one line, with a blank after each.
std::string listed(const std::vector<std::string>& items) {
    std::string line;
    for (const std::string& item : items) line += item + " ";
    return line;
}

}  // namespace

void ConsoleManager::addCoins(int amount) { hub().addCoins(amount, kCurrencySource, true); }

void ConsoleManager::addGems(int amount) { hub().addGems(amount, kCurrencySource, true); }

void ConsoleManager::addXp(int amount) { hub().addXp(amount); }

void ConsoleManager::unlockLevels(int count) {
    if (count < 1) return refuseBelowOne("unLvl", count);
    hub().setCompletedLevels(count + hub().getHighestCompletedLevel() + 1);
    TransitionManager::request("MainMenu");
}

/// To every unlocked skill, at most what takes it from level 0 to its top, whatever the player owns already.
void ConsoleManager::addTokens(int count) {
    if (count < 1) return refuseBelowOne("tokens", count);
    for (const auto& [id, skill] : hub().getSkills()->SkillsDictionary) {
        if (!skill->IsLocked()) hub().addTokens(id, std::min(count, skill->GetAmountOfTokensNeededToMax()));
    }
    hub().SendSkillStatusEvent();
    hub().savePlayerData();
}

/// Never beyond what the last upgrade costs: a count above that comes down to it.
void ConsoleManager::addRandomTokens() {
    for (const auto& [id, skill] : hub().getSkills()->SkillsDictionary) {
        if (skill->IsLocked()) continue;
        const int lastStep = skill->priceList().getRequiredTokensAtLevel(skill->Levels() - 2);
        const int owned = hub().getTokenCount(skill->Id);
        hub().addTokens(skill->Id, std::min(Random::range(0, kMostRandomTokens + 1), lastStep - owned));
    }
    hub().SendSkillStatusEvent();
    hub().savePlayerData();
}

void ConsoleManager::resetProfile() {
    hub().resetPlayerProgress();
    TransitionManager::request("MainMenu");
}

void ConsoleManager::unlockSkills() { hub().unlockAllActiveSkills(); }

void ConsoleManager::setArmourTier(int tier) {
    hub().playerArmourTier = tier;
    hub().savePlayerData();
}

void ConsoleManager::setRobotTier(int tier) {
    hub().robotTier = tier;
    hub().savePlayerData();
}

/// From the first mission on, the first stars that are missing.
void ConsoleManager::addStars(int count) {
    for (int place = 0; count > 0; ++place) {
        const int mission = place / GameData::kStarsPerMission;
        const int star = place % GameData::kStarsPerMission;
        if (hub().isMissionStarObtained(mission, star)) continue;
        hub().setMissionStar(mission, star);
        --count;
    }
    hub().savePlayerData();
}

/// "STARS MISSION", the mission counted from 1; each part between two blanks counts.
void ConsoleManager::setStarsOnMission(const std::string& text) {
    const std::vector<std::string> parts = split(text, ' ');
    if (parts.size() >= 2) {
        const int stars = std::min(getIntFromArgs(parts[0]), GameData::kStarsPerMission);
        const int mission = getIntFromArgs(parts[1]);
        if (mission >= 1) setStars(mission - 1, stars);
    }
    hub().savePlayerData();
}

/// With no number, the other way round.
void ConsoleManager::switchCutscenes(const std::string& text) {
    if (text.empty()) return hub().enableCutscenes(!hub().shouldShowCutscene());
    hub().enableCutscenes(getIntFromArgs(text) > 0);
}

void ConsoleManager::setWeapon(int weapon) {
    if (!contains(enumTable<WeaponIds>().values, weapon)) {
        return ConsoleArguments::refuse("setWeapon", toText(weapon), "the number of a weapon");
    }
    hub().setActiveWeapon(static_cast<WeaponIds>(weapon));
    hub().savePlayerData();
}

void ConsoleManager::addRankPoints(int points) { hub().addPlayerRankPoints(points); }

void ConsoleManager::resetTrophyTutorial() {
    hub().tutorialTrophyRoomCompleted() = false;
    hub().savePlayerData();
}

void ConsoleManager::showRankUp(const std::string& text) {
    const std::optional<int> rank = ConsoleArguments::integer("rankup", text);
    if (!rank) return;
    if (*rank < 1 || hub().getRankPointsToLevel(*rank) == std::numeric_limits<int>::max()) {
        return ConsoleArguments::refuse("rankup", text, "a rank of the ladder");
    }
    RankUpRewardPanel::testRankUp(text);
}

/// Plenty of everything, the next levels, and every skill with the cards for most of its levels.
void ConsoleManager::unlockMost() {
    addCoins(kPlentyOfCurrency);
    addGems(kPlentyOfCurrency);
    unlockLevels(kMostLevels);
    addStars(kMostStars);
    for (const auto& [id, skill] : hub().getSkills()->SkillsDictionary) {
        hub().addTokens(id, kMostTokens);
        if (!skill->IsLocked()) continue;
        hub().AddBoughtSkillId(id);
        hub().AddBoughtBefourUnlockSkillId(id);
    }
}

/// Between the server's time and the device's.
void ConsoleManager::switchClock() { hub().getLocalTime = !hub().getLocalTime; }

void ConsoleManager::setPlayerTimeDifference(const std::string& text) {
    if (const std::optional<int> seconds = ConsoleArguments::integer("changediftime", text)) {
        hub().SetPlayerTimeDiff(*seconds);
    }
}

void ConsoleManager::logAchievementOffers() {
    std::string report = "<=== Offer summary ===>\n" + hub().CurrentlyDisplayedAchievementOffer() + "\n";
    report += "<=== offerPopupsSeen ===>\n" + listed(hub().GetSeenOfferPopups()) + "\n";
    report += "<=== offersSeen ===>\n" + listed(hub().GetSeenSpecialOfferIds()) + "\n";
    report += "<=== offersToShow ===>\n" + listed(hub().AchievementOffersToShow());
    Debug::Log(report);
}

void ConsoleManager::addAchievementOfferByName(const std::string& name) {
    hub().RegisterAchievementForOffer(name);
    hub().savePlayerData();
}

void ConsoleManager::addAchievementOffer(int index) {
    if (index < 0 || index >= std::ssize(kAchievementOffers)) {
        return ConsoleArguments::refuse("addach", toText(index),
                                        formatText("an index from 0 to {0}", kAchievementOffers.size() - 1));
    }
    addAchievementOfferByName(std::string(kAchievementOffers[static_cast<std::size_t>(index)]));
}

/// A flag of the profile that the analytics service would read.
void ConsoleManager::setMarketingPopups(int enabled) {
    hub().marketingPopupsDisabled() = enabled == 0;
    hub().savePlayerData();
}

}  // namespace corvane
