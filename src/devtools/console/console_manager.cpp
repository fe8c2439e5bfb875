#include "devtools/console/console_manager.h"

#include "enemies/enemy_spawner.h"
#include "enemies/kinds/goblin_spawner.h"
#include "engine/core/text.h"
#include "rewards/trophies/trophies_manager.h"
#include "rewards/trophy_room/achievement_reward_panel.h"
#include "shell/deep_links/deeplink.h"
#include "shell/transitions/transition_manager.h"
#include "shop/ads/advertisement_manager.h"
#include "skills/catalogue/corvane_skills.h"
#include "state/console_command_manager.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "ui/menu/menu_state_manager.h"

namespace corvane {
namespace {

constexpr std::string_view kCurrencySource = "Debug";

void logSpawners(const std::string& text) {
    const int level = text.empty() ? GameData::Instance()->getSessionLevel() : ConsoleManager::getIntFromArgs(text);
    for (const Ref<EnemySpawner>& spawner : findEvery<EnemySpawner>()) spawner->logSpawnerSettings(level);
}

void unlockLevels(int count) {
    if (count < 1) return;
    GameData::Instance()->setCompletedLevels(count + GameData::Instance()->getHighestCompletedLevel() + 1);
    TransitionManager::request("MainMenu");
}

void addStars(int count) {
    GameData& hub = *GameData::Instance();
    for (int place = 0; count > 0; ++place) {
        const int mission = place / GameData::kStarsPerMission;
        const int star = place % GameData::kStarsPerMission;
        if (hub.isMissionStarObtained(mission, star)) continue;
        hub.setMissionStar(mission, star);
        --count;
    }
    hub.savePlayerData();
}

/// To every unlocked skill, at most what takes it from level 0 to its top.
void addTokensToEverySkill(int count) {
    if (count < 1) return;
    GameData& hub = *GameData::Instance();
    for (const auto& [id, skill] : hub.getSkills()->SkillsDictionary) {
        if (!skill->IsLocked()) hub.addTokens(id, std::min(count, skill->GetAmountOfTokensNeededToMax()));
    }
    hub.SendSkillStatusEvent();
    hub.savePlayerData();
}

void showGalaxyResetPopup() {
    const std::vector<Ref<MenuStateManager>> menus = findEvery<MenuStateManager>();
    if (menus.empty()) return Debug::LogError("Cannot find MenuStateManager, are you sure you are in menu?");
    menus.front()->showGalaxyResetPopup();
}

void spawnGoblin() {
    const Ref<GoblinSpawner> spawner = GoblinSpawner::Instance();
    if (!spawner) return;
    spawner->spawnPercent = 1;
    spawner->TryToSpawnGoblin(0);
}

void showRewardedVideo() {
    if (AdvertisementManager::Instance()) AdvertisementManager::Instance()->ShowRewardedVideo(nullptr, "");
}

/// Never as a bundle that has been paid for.
void openBaseBuilding() { TransitionManager::request("BaseBuilding"); }

void runDeeplink(const std::string& deeplink) {
    if (const Ref<Deeplink> runner = Deeplink::Instance()) runner->execute(deeplink, false);
}

/// With no number, the other way round.
void switchCutscenes(const std::string& text) {
    GameData& hub = *GameData::Instance();
    hub.enableCutscenes(text.empty() ? !hub.shouldShowCutscene() : ConsoleManager::getIntFromArgs(text) > 0);
}

void showInterstitial() {
    if (AdvertisementManager::Instance()) AdvertisementManager::Instance()->ShowInterstitial(nullptr);
}

}  // namespace

int ConsoleManager::getIntFromArgs(std::string_view text) { return parseInt(text).value_or(0); }

void ConsoleManager::onCreate() {
    if (claimInstance()) registerConsoleCommands();
}

void ConsoleManager::registerConsoleCommands() {
    const auto addTakingInteger = [this](std::string_view name, std::string_view help, void (*command)(int)) {
        const auto run = [command](const std::string& text) { command(getIntFromArgs(text)); };
        ConsoleCommandManager::RegisterConsoleCommand(name, {this, run}, help);
    };
    addTakingInteger("addCoins", "Adds [X] coins to player profile call: addCoins [X]",
                     [](int amount) { GameData::Instance()->addCoins(amount, kCurrencySource); });
    addTakingInteger("addGems", "Adds [X] gems to player profile call: addGems [X]",
                     [](int amount) { GameData::Instance()->addGems(amount, kCurrencySource); });
    addTakingInteger("addXp", "Adds [X] xp to player profile call: addXp [X]",
                     [](int amount) { GameData::Instance()->addXp(amount); });
    addTakingInteger("unLvl", "Unlock [X] next levels", &unlockLevels);
    addTakingInteger("tokens", "Adds [X] tokens of every type", &addTokensToEverySkill);
    addTakingInteger("addStars", "Adds [X] stars", &addStars);
    ConsoleCommandManager::RegisterConsoleCommand("logSpawners", {this, &logSpawners},
                                                  "Display information about all Enemies Spawners");
    ConsoleCommandManager::RegisterConsoleCommand("galreset", &showGalaxyResetPopup,
                                                  "shows galaxy progress reset popup");
    ConsoleCommandManager::RegisterConsoleCommand("spawnGoblin", &spawnGoblin, "Spawn goblin");
    ConsoleCommandManager::RegisterConsoleCommand("cutscenes", &switchCutscenes, "Enable / Disable cutscenes");
    ConsoleCommandManager::RegisterConsoleCommand("rewvideo", &showRewardedVideo, "Displays reward based video ad");
    ConsoleCommandManager::RegisterConsoleCommand("intervideo", &showInterstitial, "Displays interstitial ad");
    ConsoleCommandManager::RegisterConsoleCommand("openBaseBuilding", &openBaseBuilding, "Open Base Building Level");

    ConsoleCommandManager::RegisterConsoleCommand("tropdata", {this, &TrophiesManager::DebugListTrophyProgress},
                                                  "Displays debug info about trophies");
    ConsoleCommandManager::RegisterConsoleCommand("tropprog", {this, &TrophiesManager::DebugSetTrophyProgress},
                                                  "Sets trophy [0] progress to [1]");
    ConsoleCommandManager::RegisterConsoleCommand("tropall", {this, &TrophiesManager::DebugSetAllTrophiesProgress},
                                                  "Sets all trophies progress to {0}");
    ConsoleCommandManager::RegisterConsoleCommand("tropredis", &TrophiesManager::UpdateTrophiesSuccessfulPlayersAmounts,
                                                  "Displays TrophyRoom data saved in REDIS");
    ConsoleCommandManager::RegisterConsoleCommand("tropdel", &TrophiesManager::DebugResetTrophiesRedis,
                                                  "Resets REDIS trophy database");
    ConsoleCommandManager::RegisterConsoleCommand(
        "achievementsUnlocked", &AchievementRewardPanel::testAchievementUnlock, "Displays temporary achievements.");
    ConsoleCommandManager::RegisterConsoleCommand("deeplink", &runDeeplink, "Execute deeplink");
}

}  // namespace corvane
