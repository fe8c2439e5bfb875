/*
 * Moves coins, gems, crystals and revives in and out of the profile and reports the changes to
 * listeners, trophies and analytics. A currency grant adjusts the balance, the lifetime total and
 * the mission's count together; spending lowers the balance alone, so what was spent is derived as
 * total less balance. No method here saves the profile.
 */
#include <climits>

#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/game_data.h"
#include "state/profile/player_data.h"
#include "state/session_data.h"

namespace corvane {
namespace {

constexpr int kDefaultMaxRevives = 5;

/// False, with nothing changed, when the balance cannot hold the amount, either way.
bool grant(int amount, int& balance, int& lifetimeTotal, int& collectedInMission) {
    // Tested before the first write, so the three counters cannot drift apart: at a balance of
    // 2147483640 a grant of 10 is refused whole.
    if (wouldWrap(balance, amount)) return false;
    balance = wrappingAdd(balance, amount);
    // A negative grant lowers the balance and the mission's count but not the lifetime total, so
    // it shows up as spent: from 100 of 100, a grant of -30 leaves 70 of 100.
    if (amount > 0) lifetimeTotal = wrappingAdd(lifetimeTotal, amount);
    collectedInMission = wrappingAdd(collectedInMission, amount);
    return true;
}

void countCollected(std::string_view trophyItem, int amount) {
    TrophiesManager::AddListTrophyProgress(GameData::Instance()->getTrophies()->CollectSomethingTrophies, amount,
                                           {{"ITEM", std::string(trophyItem)}});
}

void spend(int amount, int& balance, std::string_view trophyItem) {
    balance = wrappingSubtract(balance, amount);
    // The balance has changed by now; an amount of zero or less merely earns no trophy progress.
    if (amount <= 0) return;
    TrophiesManager::AddListTrophyProgress(GameData::Instance()->getTrophies()->SpendSomethingTrophies, amount,
                                           {{"ITEM", std::string(trophyItem)}});
}

}  // namespace

int GameDataCurrencies::getCoins() const { return profile().coins; }
int GameDataCurrencies::getGems() const { return profile().gems; }
int GameDataCurrencies::getCrystals() const { return profile().crystals; }

void GameDataCurrencies::addCoins(int amount, std::string_view sourceWhere, bool sendCurrencyGivenEvent) {
    // A refused grant ends here, so listeners hear nothing of it. An accepted negative amount
    // skips the report but still fires the event.
    if (!grant(amount, profile().coins, profile().totalCoins, session().collectedCoinCount)) return;
    if (amount > 0 && sendCurrencyGivenEvent) reportGrant("COINS", AnalyticsManager::Currency::SC, amount, sourceWhere);
    CoinsAmountChanged(amount);
}

void GameDataCurrencies::addGems(int amount, std::string_view sourceWhere, bool sendCurrencyGivenEvent) {
    if (!grant(amount, profile().gems, profile().totalGems, session().collectedGemCount)) return;
    if (amount > 0 && sendCurrencyGivenEvent) reportGrant("GEMS", AnalyticsManager::Currency::HC, amount, sourceWhere);
    GemsAmountChanged(amount);
}

void GameDataCurrencies::addCrystals(int crystals, std::string_view sourceWhere) {
    if (!grant(crystals, profile().crystals, profile().totalCrystals, session().collectedCrystalCount)) return;
    // Trophies count positive amounts only, while the analytics event below goes out for each
    // accepted grant, whatever its sign.
    if (crystals > 0) countCollected("CRYSTALS", crystals);
    AnalyticsManager::SendEvent("economy_currencyGiven", AnalyticsEventBuilder()
                                                             .AddParam("currency", AnalyticsManager::Currency::Crystals)
                                                             .AddParam("amount", crystals)
                                                             .AddParam("source", sourceWhere)
                                                             .AddParam("topMission", hub().topMissionNumber()));
}

void GameDataCurrencies::reportGrant(std::string_view trophyItem, std::string_view currency, int amount,
                                     std::string_view sourceWhere) {
    countCollected(trophyItem, amount);
    AnalyticsManager::SendCurrencyGiven(currency, amount, sourceWhere, hub().topMissionNumber());
}

void GameDataCurrencies::spendCoins(int amount) {
    spend(amount, profile().coins, "COINS");
    // The event carries a signed change, so spending 30 sends -30. The wrapping subtraction also
    // covers the smallest int, whose plain negation would overflow.
    CoinsAmountChanged(wrappingSubtract(0, amount));
}

void GameDataCurrencies::spendGems(int amount) {
    spend(amount, profile().gems, "GEMS");
    GemsAmountChanged(wrappingSubtract(0, amount));
}

// Goes past the shared spend helper, so crystals spent give no trophy progress.
void GameDataCurrencies::spendCrystals(int crystalsToSpend) {
    profile().crystals = wrappingSubtract(profile().crystals, crystalsToSpend);
}

void GameDataCurrencies::resetCrystals() {
    // All three go together: clearing the balance alone would make the whole lifetime total count
    // as spent.
    profile().crystals = profile().totalCrystals = session().collectedCrystalCount = 0;
}

// Wrapping keeps the difference right even after the total has wrapped, as long as the difference
// itself fits an int.
int GameDataCurrencies::getSpendCoins() const { return wrappingSubtract(profile().totalCoins, profile().coins); }
int GameDataCurrencies::getSpendGems() const { return wrappingSubtract(profile().totalGems, profile().gems); }
int GameDataCurrencies::getSpendCrystals() const {
    return wrappingSubtract(profile().totalCrystals, profile().crystals);
}
int GameDataCurrencies::getTotalCollectedCoins() const { return profile().totalCoins; }

int GameDataCurrencies::getUsableRevives() const { return profile().revivesToUse; }

void GameDataCurrencies::AddUsableRevives(int amountToAdd) {
    int& revives = profile().revivesToUse;
    if (wouldWrap(revives, amountToAdd)) return;

    const int cap =
        RemoteConfigManager::GetResourceAttributeWithin("Subscription", "MaxRevives", kDefaultMaxRevives, 0, INT_MAX);
    // With 4 revives and a cap of 5, adding 3 gives 5 and adding -6 gives 0. A stock above a
    // lowered cap is cut at the next grant.
    revives = clamp(wrappingAdd(revives, amountToAdd), 0, cap);
    RevivesAmountChanged(amountToAdd);
    AnalyticsManager::SendEvent("revives_given",
                                AnalyticsEventBuilder().AddParam("amount", amountToAdd).AddParam("current", revives));
}

void GameDataCurrencies::SpendUsableRevive() {
    int& revives = profile().revivesToUse;
    // Raising to 1 before subtracting keeps an empty stock at 0 instead of -1; a stock of 3
    // becomes 2.
    revives = std::max(revives, 1) - 1;
    AnalyticsManager::SendEvent("revives_use", AnalyticsEventBuilder().AddParam("current", revives));
    RevivesAmountChanged(-1);
}

}  // namespace corvane
