/*
 * Works out what a chest gives at the moment, by choosing a row of its table by planet or by
 * player level and remembering the index until that number changes. updateVariables() replaces the
 * designer's rows, weights and prices with remote ones and forgets the remembered indexes. It runs
 * at loading, if the remote resources are there, and whenever the active scene changes. The search
 * counts on rows in ascending order.
 */
#include "rewards/chests/token_currency_chest.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "engine/render/texture.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/ui/sprite.h"
#include "shell/remote_config/remote_config_manager.h"
#include "skills/catalogue/skill.h"
#include "state/game_data.h"

namespace corvane {

using Remote = RemoteConfigManager;

void ChestRewardScalling::describe(Type<ChestRewardScalling>& type) {
    DESCRIBE_FIELDS(type, CorvaneLevel, PlanetNumber, DisplayedCardsAmount, CoinsAmount, TotalTokenAmount);
}

void TokenCurrencyChest::describe(Type<TokenCurrencyChest>& type) {
    DESCRIBE_FIELDS(type, ChestName, name3D, CommonTokenFrequency, RareTokenFrequency, EpicTokenFrequency,
                    GalacticTokenFrequency, GemsCost, CoinsCost, RenderTexture, ChestShowSound, ChestOpenSound,
                    BannedCategories, RewardsScalling, ChestIcon, isNotShowingChest);
}

void TokenCurrencyChest::onLoad() {
    // Row 0 serves values below the first threshold, so the lookups need at least that one.
    if (RewardsScalling.empty()) throw std::runtime_error("a chest needs at least one row of RewardsScalling");
    if (Remote::isInitializedAndDownloadedResources()) updateVariables();
    // Remote values that arrive after loading are taken over at a later scene change.
    Scenes::activeChanged().add(this, &TokenCurrencyChest::updateVariables);
}

int TokenCurrencyChest::scallingPlanetNumber() const {
    // The first row speaks for the whole table: without a planet there, the level decides even
    // during a mission.
    const bool isByPlanet = RewardsScalling.at(0).PlanetNumber >= 1 && SceneObject::findByName("LevelController");
    // Session levels count from 0 and planets from 1, so session level 0 is planet 1. That leaves
    // 0 free to mean that planets do not apply.
    return isByPlanet ? GameData::Instance()->getSessionLevel() + 1 : 0;
}

int TokenCurrencyChest::getScallingIndex() {
    const Ref<GameData> hub = GameData::Instance();
    if (const int planet = scallingPlanetNumber(); planet >= 1) {
        // std::exchange stores the new number and returns the old one, so the table is searched
        // only after a change. Planet and level have separate caches, since the same number can
        // lead to different rows.
        if (std::exchange(cachedPlanetNumber, planet) != planet) {
            cachedRewardScallingIndexForPlanetNumber = findRow(&ChestRewardScalling::PlanetNumber, planet);
        }
        return cachedRewardScallingIndexForPlanetNumber;
    }

    const int level = hub->getPlayerLevel();
    if (std::exchange(cachedPlayerLevel, level) != level) {
        cachedRewardScallingIndexForPlayerLevel = findRow(&ChestRewardScalling::CorvaneLevel, level);
    }
    return cachedRewardScallingIndexForPlayerLevel;
}

int TokenCurrencyChest::findRow(int ChestRewardScalling::* threshold, int value) const {
    // The row before the first threshold above the value applies. With thresholds 1, 5 and 10, the
    // value 7 stops at index 2 and gives row 1. A value of 10 or more finds none, stops at the end
    // and gives the last row; 0 would give -1, which is raised to row 0.
    const auto firstBeyond =
        std::ranges::find_if(RewardsScalling, [&](const ChestRewardScalling& row) { return row.*threshold > value; });
    return std::max(static_cast<int>(firstBeyond - RewardsScalling.begin()) - 1, 0);
}

void TokenCurrencyChest::updateVariables() {
    // The rows may be replaced below, perhaps by fewer, so an index found in the old table must
    // not be used again.
    cachedPlanetNumber = cachedPlayerLevel = -1;

    const std::string resource = "Chest_" + name();
    readRemoteRows(resource);
    // The frequencies are weights of a draw, which a negative one would upset.
    const auto weight = [&](std::string_view attribute, float fallback) {
        return Remote::GetNonNegativeResourceAttribute(resource, attribute, fallback);
    };
    CommonTokenFrequency = weight("CommonTokenFrequency", CommonTokenFrequency);
    RareTokenFrequency = weight("RareTokenFrequency", RareTokenFrequency);
    EpicTokenFrequency = weight("EpicTokenFrequency", EpicTokenFrequency);
    GalacticTokenFrequency = weight("GalacticTokenFrequency", GalacticTokenFrequency);
    // A negative price would pay the player for the chest.
    GemsCost = Remote::GetResourceAttributeWithin("ShopItems_Android", "GemsCost" + name(), GemsCost, 0, INT_MAX);
    // All prices sit in one shared resource, so the asset name completes the attribute: a chest
    // named Big reads CoinsCostBig.
    CoinsCost = Remote::GetResourceAttributeWithin("ShopItems_Android", "CoinsCost" + name(), CoinsCost, 0, INT_MAX);
}

void TokenCurrencyChest::readRemoteRows(const std::string& resource) {
    const auto column = [&](std::string_view attribute) {
        return Remote::GetResourceAttributeArray<int>(resource, attribute, {});
    };
    // A negative amount would take from the player what the chest gives.
    const auto amounts = [&](std::string_view attribute) {
        return Remote::GetResourceAttributeArrayWithin<int>(resource, attribute, {}, 0, INT_MAX);
    };
    std::vector<int> levels = column("CorvaneLevel");
    std::vector<int> planets = column("PlanetNumber");
    const std::vector<int> cards = amounts("DisplayedCardsAmount");
    const std::vector<int> coins = amounts("CoinsAmount");
    const std::vector<int> tokens = amounts("TotalTokenAmount");

    // A table may go by level, by planet or by both, so the longer threshold column sets the
    // number of rows.
    const std::size_t rows = std::max(levels.size(), planets.size());
    // The remote table is taken whole or not at all: three levels with only two coin amounts leave
    // the present rows in force.
    if (rows == 0 || cards.size() != rows || coins.size() != rows || tokens.size() != rows) return;
    // A shorter threshold column is filled up with -1. Levels 1 and 5 without planets give two
    // rows with planet -1, which scallingPlanetNumber() takes as a table that goes by level.
    levels.resize(rows, -1);
    planets.resize(rows, -1);
    RewardsScalling.clear();
    for (std::size_t i = 0; i < rows; ++i)
        RewardsScalling.push_back({levels[i], planets[i], cards[i], coins[i], tokens[i]});
}

}  // namespace corvane
