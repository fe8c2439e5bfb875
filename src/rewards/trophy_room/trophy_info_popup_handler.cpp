/*
 * Fills a popup with what trophies pay: a card multiplier for each tier and a row for each
 * collection reward. The rows are made from a template on the first opening and kept for later
 * ones. Each row gets its Reward before it is switched on, and draws itself from it in onStart.
 * The popup holds the Android back button while it is enabled.
 */
#include "rewards/trophy_room/trophy_info_popup_handler.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "skills/catalogue/skill.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr float kPopScale = 2.5f;
constexpr TweenTiming kPopIn{.seconds = 0.25f, .ease = Ease::Spring, .realTime = true};
constexpr Color kLockedTint{1, 1, 1, 0.5f};

/// Orders collections by the trophies they need, bronze before silver before gold among equals.
float orderOf(const CollectionsReward& reward) {
    // The tier gives the whole part and the amount the fraction: 50 bronze make 0.05, 5 silver
    // 1.005 and 3 gold 2.003. Tiers stay apart as long as amounts are below 1000. A name with
    // neither silver nor gold counts as bronze.
    const std::string tier = toLower(reward.tier->NameId);
    const int tierOrder = contains(tier, "silver") ? 1 : contains(tier, "gold") ? 2 : 0;
    return static_cast<float>(reward.amount) / 1000 + static_cast<float>(tierOrder);
}

}  // namespace

void TrophyInfoPopupHandler::describe(Type<TrophyInfoPopupHandler>& type) {
    DESCRIBE_FIELDS(type, MainObject, TrophyInfoItemTemplate, UnlockItemsUIContainer, RewardCardsMultiplierTexts,
                    TrophyTiers, Trophies);
    DESCRIBE_METHODS(type, ClosePopup);
}

void TrophyInfoPopupHandler::onEnable() {
    TrophyInfoItemTemplate->object().setActive(false);
    // TrophyTiers needs at least as many entries as there are texts, in the same order; at()
    // throws if it is shorter.
    for (std::size_t tier = 0; tier < RewardCardsMultiplierTexts.size(); ++tier)
        RewardCardsMultiplierTexts[tier]->setText("x" + std::to_string(TrophyTiers.at(tier)->TokensRewarded));
    if (!std::exchange(rowsMade, true)) makeRows();

    tween(MainObject).scaleFrom(kPopScale).local().timing(kPopIn);
    GameData::Instance()->setAndroidBackButtonAction({this, &TrophyInfoPopupHandler::ClosePopup});
}

void TrophyInfoPopupHandler::onDisable() {
    // The instance is tested because the popup can be disabled after the game data has gone.
    if (const Ref<GameData> hub = GameData::Instance()) hub->setAndroidBackButtonAction({});
}

void TrophyInfoPopupHandler::makeRows() {
    // A copy is sorted, so the asset keeps its own order. Rewards with equal keys stay in the
    // order of the asset.
    std::vector<CollectionsReward> rewards = Trophies->rewardsForCollection;
    std::ranges::stable_sort(rewards, {}, &orderOf);
    for (const CollectionsReward& reward : rewards) {
        const Ref<TrophyInfoItemHandler> row = instantiate(TrophyInfoItemTemplate, UnlockItemsUIContainer);
        row->Reward = reward;
        row->object().setActive(true);
    }
}

void TrophyInfoPopupHandler::ClosePopup() { MainObject->setActive(false); }

void TrophyInfoItemHandler::describe(Type<TrophyInfoItemHandler>& type) {
    DESCRIBE_FIELDS(type, CheckMark, TierLevelText, RewardTitle, TierLevelIcon, RewardImage, GrayScaleUIMaterial);
}

void TrophyInfoItemHandler::onStart() {
    // One flag drives tick, tint and material: a locked skill is half transparent with the
    // grayscale material, an unlocked one is ticked and plain.
    const bool isLocked = Reward.skill->IsLocked();
    CheckMark->setActive(!isLocked);
    RewardImage->setColor(isLocked ? kLockedTint : Color::white());
    RewardImage->material = isLocked ? GrayScaleUIMaterial : nullptr;
    TierLevelText->setText(std::to_string(Reward.amount));
    TierLevelIcon->sprite = Reward.tier->ClaimedEmblemSprite;
    RewardImage->sprite = Reward.skill->Icon;
    // Comes after the sprite is assigned, since the size is taken from it.
    RewardImage->useNativeSize();
    RewardTitle->setText(Reward.skill->GetName());
}

}  // namespace corvane
