#pragma once

#include <vector>

#include "engine/data/asset.h"
#include "engine/scene/component.h"
#include "rewards/trophies/corvane_trophies.h"

namespace corvane {

class Image;
class Material;
class Text;
class TrophyInfoItemHandler;

/// Tells what trophies pay: the cards of each tier, and the skills that collections of them unlock.
class TrophyInfoPopupHandler : public Component {
public:
    static void describe(Type<TrophyInfoPopupHandler>& type);

    void ClosePopup();

private:
    void onEnable() override;
    void onDisable() override;

    void makeRows();

    Ref<SceneObject> MainObject;
    Ref<TrophyInfoItemHandler> TrophyInfoItemTemplate;
    Ref<SceneObject> UnlockItemsUIContainer;
    /// Bronze, silver and gold, as `TrophyTiers`.
    std::vector<Ref<Text>> RewardCardsMultiplierTexts;
    std::vector<AssetRef<TrophyTier>> TrophyTiers;
    AssetRef<CorvaneTrophies> Trophies;

    bool rowsMade = false;
};

/// One collection in the trophy information: how many trophies of which tier unlock which skill, and whether it has.
class TrophyInfoItemHandler : public Component {
public:
    static void describe(Type<TrophyInfoItemHandler>& type);

    CollectionsReward Reward;

private:
    void onStart() override;

    Ref<SceneObject> CheckMark;
    Ref<Text> TierLevelText, RewardTitle;
    Ref<Image> TierLevelIcon, RewardImage;
    AssetRef<Material> GrayScaleUIMaterial;
};

}  // namespace corvane
