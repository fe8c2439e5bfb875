#pragma once

#include <vector>

#include "engine/data/asset.h"

namespace corvane {

class Skill;
class TokenCurrencyChest;

/// What one opening of a chest gives. The cards are in the profile from the draw on; the rest is paid later, and once.
/// Until it is paid, the profile holds what is owed, so that a run that ends first pays it at the next launch.
class ChestContents {
public:
    static constexpr int kMostCards = 7;

    struct Card {
        AssetRef<Skill> skill;
        int amount = 0;
    };

    /// Draws the cards and adds their tokens to the profile. `forcedTokensCount` caps the tokens of each card; 0 does
    /// not. Tokens of complete cards are refunded, in gems if the chest costs gems and otherwise in coins.
    static ChestContents draw(const AssetRef<TokenCurrencyChest>& chest, int forcedTokensCount);

    const std::vector<Card>& cards() const { return selectedSkillCards; }
    int refundedGems() const;
    /// The chest's own and the refunded ones.
    int allCoins() const;

    void payRefunds();
    /// Whatever has not been paid yet.
    void payAll();

    /// Keeps a chest that has been won, and is yet to be opened, in the profile. Saves.
    static void owe(const AssetRef<TokenCurrencyChest>& chest, int forcedTokensCount);
    /// Drops one such chest of that kind, once it is opened or forfeited. Saves.
    static void forgetOwed(const AssetRef<TokenCurrencyChest>& chest);
    /// Opens the chests and pays the coins and refunds that the last run left owed. Saves.
    static void payWhatIsOwed();

private:
    void selectSkillCards();
    void calculateSkillCardsAmounts(int forcedTokensCount);
    std::vector<float> calculateCardNormalizedFrequencies() const;
    void calculateRefunds(int amountOfRefundedCards, int forcedTokensCount);
    void considerCoinsAmountForGemsRefund();
    /// Puts the coins and refunds still to pay in the profile, in place of any earlier opening's.
    void keepOwed() const;

    AssetRef<TokenCurrencyChest> chest;
    std::vector<Card> selectedSkillCards;
    int coins = 0;
    float amountOfRefundedGems = 0;
    float amountOfRefundedCoins = 0;
    bool areCoinsOwed = false;
    bool areRefundsOwed = false;
};

}  // namespace corvane
