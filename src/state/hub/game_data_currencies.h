#pragma once

#include "state/hub/accessor_family.h"

namespace corvane {

/// Coins, gems, crystals and revives. A grant that would overflow the balance is dropped whole. Spending does not test
/// the balance: the buyer does, and reports what is missing through `notEnough...ForPurchase`.
class GameDataCurrencies : public AccessorFamily<GameDataCurrencies> {
public:
    int getCoins() const;
    int getGems() const;
    int getCrystals() const;

    /// The amount may be negative. `sourceWhere` only travels to analytics; without `sendCurrencyGivenEvent` the grant
    /// reaches neither analytics nor the trophies.
    void addCoins(int amount, std::string_view sourceWhere, bool sendCurrencyGivenEvent = true);
    void addGems(int amount, std::string_view sourceWhere, bool sendCurrencyGivenEvent = true);
    void addCrystals(int crystals, std::string_view sourceWhere);

    void spendCoins(int amount);
    void spendGems(int amount);
    void spendCrystals(int crystalsToSpend);
    void resetCrystals();

    void notEnoughCoinsForPurchase(int lackOfCoins) const { NotEnoughCoins(lackOfCoins); }
    void notEnoughGemsForPurchase(int lackOfGems) const { NotEnoughGems(lackOfGems); }

    /// Over the profile's whole life.
    int getSpendCoins() const;
    int getSpendGems() const;
    int getSpendCrystals() const;
    int getTotalCollectedCoins() const;

    int getUsableRevives() const;
    /// What exceeds the remote cap is lost.
    void AddUsableRevives(int amountToAdd);
    void SpendUsableRevive();

    /// With the signed change.
    Event<int> CoinsAmountChanged;
    Event<int> GemsAmountChanged;
    Event<int> RevivesAmountChanged;
    /// With the missing amount.
    Event<int> NotEnoughCoins;
    Event<int> NotEnoughGems;

private:
    void reportGrant(std::string_view trophyItem, std::string_view currency, int amount, std::string_view sourceWhere);
};

}  // namespace corvane
