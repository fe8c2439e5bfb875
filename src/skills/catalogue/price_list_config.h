#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "shell/audio/sound_ids.h"
#include "skills/catalogue/price_list_ids.h"
#include "state/config/list_config.h"

namespace corvane {

/// One card rarity: what its upgrades cost and give, and how its cards look and sound.
/// Entry L of each list is for the upgrade from level L. The last entry serves all later levels; an empty list gives 0.
struct PriceListSpecs : IListItem<PriceListIds> {
    static void describe(Type<PriceListSpecs>& type);

    int getPriceAtLevel(int level) const;
    /// 0 for a negative level.
    int getRequiredTokensAtLevel(int level) const;
    int getXpGainAtLevel(int cardLevel) const;
    int getXpGain(int cardLevel) const { return getXpGainAtLevel(cardLevel); }
    std::string getRarityString() const;

    std::vector<int> upgradePrices;
    std::vector<int> requiredTokens;
    Curve minNumberOfTokensFromChest;
    Curve maxNumberOfTokensFromChest;
    /// Of the experience between the player's level and the next.
    std::vector<int> xpGainPercentage;
    Color darkColor;
    Color mediumColor;
    Color lightColor;
    SoundIds ShowSoundId = SoundIds::SOUND_BUTTONS;
    SoundIds AdditionalSoundId = SoundIds::SOUND_NONE;
    SoundIds AdditionalDelayedSoundId = SoundIds::SOUND_NONE;
    float DelayOfTheSound = 0;
};

class PriceListConfig : public ListConfig<PriceListSpecs, PriceListIds> {
private:
    void onStart() override;
    void updateVariables();
};

}  // namespace corvane
