#pragma once

#include <string>
#include <vector>

#include "engine/data/asset.h"
#include "shell/audio/sound_ids.h"

namespace corvane {

class SkillCategory;
class Sprite;
class Texture;

/// What a chest holds from some player level, or some planet, onwards. A threshold of -1 is none.
struct ChestRewardScalling {
    static void describe(Type<ChestRewardScalling>& type);

    int CorvaneLevel = -1;
    int PlanetNumber = -1;
    /// How many different skills the tokens are spread over.
    int DisplayedCardsAmount = 0;
    int CoinsAmount = 0;
    int TotalTokenAmount = 0;
};

/// A kind of chest. Its asset name is its id: in rewards, in remote configuration and among the opening panel's models.
class TokenCurrencyChest : public Asset {
public:
    static void describe(Type<TokenCurrencyChest>& type);

    /// These follow the player's level and the mission, so read them when they are used.
    int DisplayedCardsAmount() { return currentRow().DisplayedCardsAmount; }
    int CoinsAmount() { return currentRow().CoinsAmount; }
    int TotalTokenAmount() { return currentRow().TotalTokenAmount; }

    /// The row that applies now: by planet in a mission, if the rows have planets, and otherwise by player level.
    int getScallingIndex();
    /// The mission's planet number when the current row is chosen by it, else 0.
    int scallingPlanetNumber() const;
    /// The row that a mission on that planet gives.
    const ChestRewardScalling& rowOfPlanet(int planetNumber) const {
        return RewardsScalling.at(findRow(&ChestRewardScalling::PlanetNumber, planetNumber));
    }
    void updateVariables();

    /// A text key.
    std::string ChestName;
    /// The preview object that reward tiles show.
    std::string name3D;
    /// Relative weights of the rarities.
    float CommonTokenFrequency = 0, RareTokenFrequency = 0, EpicTokenFrequency = 0, GalacticTokenFrequency = 0;
    /// With a price in gems, tokens of complete cards are refunded in gems too.
    int GemsCost = 0;
    int CoinsCost = 0;
    AssetRef<Texture> RenderTexture;
    SoundIds ChestShowSound = SoundIds::SOUND_CHEST_SHOW;
    SoundIds ChestOpenSound = SoundIds::SOUND_FREE_CHEST_OPEN;
    std::vector<AssetRef<SkillCategory>> BannedCategories;
    /// Ascending, and never empty.
    std::vector<ChestRewardScalling> RewardsScalling;
    AssetRef<Sprite> ChestIcon;
    /// Deals the cards at once, without a chest to open.
    bool isNotShowingChest = false;

private:
    void onLoad() override;
    void readRemoteRows(const std::string& resource);
    const ChestRewardScalling& currentRow() { return RewardsScalling.at(getScallingIndex()); }
    int findRow(int ChestRewardScalling::* threshold, int value) const;

    int cachedPlayerLevel = -1;
    int cachedRewardScallingIndexForPlayerLevel = 0;
    int cachedPlanetNumber = -1;
    int cachedRewardScallingIndexForPlanetNumber = 0;
};

}  // namespace corvane
