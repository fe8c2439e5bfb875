/*
 * Works out what a card rarity charges and gives at each level, and lets remote configuration
 * replace the lists behind it. The config rewrites three lists of each row on start and again
 * whenever the active scene changes, and the getters read what the lists hold at that moment.
 * `Skill` reaches a row through its `priceList`.
 */
#include "skills/catalogue/price_list_config.h"

#include <climits>

#include "engine/scene/scenes.h"
#include "shell/localization/localizer.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/game_data.h"

namespace corvane {
namespace {

// A list of 10, 20, 50 gives 10 for level -1, 20 for level 1 and 50 for level 7. The empty test
// has to come first, as there would be no element to clamp to.
int entryAt(const std::vector<int>& list, int level) {
    return list.empty() ? 0 : list[clamp(level, 0, static_cast<int>(list.size()) - 1)];
}

}  // namespace

void PriceListSpecs::describe(Type<PriceListSpecs>& type) {
    type.base<IListItem<PriceListIds>>();
    DESCRIBE_FIELDS(type, upgradePrices, requiredTokens, minNumberOfTokensFromChest, maxNumberOfTokensFromChest,
                    xpGainPercentage, darkColor, mediumColor, lightColor, ShowSoundId, AdditionalSoundId,
                    AdditionalDelayedSoundId, DelayOfTheSound);
}

int PriceListSpecs::getPriceAtLevel(int level) const { return entryAt(upgradePrices, level); }

// The test has to precede `entryAt`, which would clamp -1 to 0 and return the first entry.
int PriceListSpecs::getRequiredTokensAtLevel(int level) const { return level < 0 ? 0 : entryAt(requiredTokens, level); }

int PriceListSpecs::getXpGainAtLevel(int cardLevel) const {
    const Ref<GameData> hub = GameData::Instance();
    const std::int64_t levelStep = hub->GetExperienceToLevel(hub->getPlayerLevel() + 1, true, -1);
    // Multiplying before dividing keeps the share, since 15 / 100 alone would be 0 in integers. A
    // step of 250 with a share of 15 gives 3750 / 100 = 37, the fraction being dropped. The
    // product is formed in 64 bits.
    return static_cast<int>(levelStep * entryAt(xpGainPercentage, cardLevel) / 100);
}

std::string PriceListSpecs::getRarityString() const {
    switch (id) {
        case PriceListIds::LIST_PRICE_COMMON: return Localizer::text("RARITY_COMMON");
        case PriceListIds::LIST_PRICE_RARE: return Localizer::text("RARITY_RARE");
        case PriceListIds::LIST_PRICE_EPIC: return Localizer::text("RARITY_EPIC");
        case PriceListIds::LIST_PRICE_GALACTIC: return Localizer::text("RARITY_GALACTIC");
    }
    // Reached only by an id outside the four rarities.
    return {};
}

void PriceListConfig::onStart() {
    // The first update is made by hand, so that the lists are current before any scene change.
    updateVariables();
    Scenes::activeChanged().add(this, &PriceListConfig::updateVariables);
}

void PriceListConfig::updateVariables() {
    for (PriceListSpecs& row : specs) {
        // The row's present list goes in and the result replaces it, so a later update starts from
        // the previous result and not from the list the row was loaded with.
        const auto read = [&](std::string_view attribute, std::vector<int>& list) {
            // A negative price, count or share would pay the player for an upgrade, or take away XP.
            list = RemoteConfigManager::GetResourceAttributeArrayWithin("CardsRarity_" + row.name, attribute, list, 0,
                                                                        INT_MAX);
        };
        read("UpgradePrices", row.upgradePrices);
        read("RequiredTokens", row.requiredTokens);
        read("XpGainPercentage", row.xpGainPercentage);
    }
}

}  // namespace corvane
