/*
 * The number of chests claimed so far, kept in GameData, drives the box: it is the index of the
 * next chest, and so gives both the threshold and the reward. Stars from the last mission are held
 * back from the shown count until the animation has flown them in, and its callback then releases
 * them. A claim raises the number at once, while the redraw waits for the opening panel's continue
 * action.
 */
#include "campaign/map/chapter_chest_reward_ui_handler.h"

#include "campaign/map/chapter_chest_stars_animation.h"
#include "campaign/map/current_campaign.h"
#include "engine/core/format.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/token_currency_chest.h"
#include "shell/audio/audio_manager.h"
#include "shell/localization/localizer.h"
#include "ui/helpers/wait_and_destroy.h"

namespace corvane {
namespace {

int claimedChests() { return GameData::Instance()->GetClaimedCampaignChestsAmount(); }

int lastListedChest() { return static_cast<int>(currentCampaign().ChestRewards.size()) - 1; }

int listedStars(int chestIndex) { return currentCampaign().ChestRewards.at(chestIndex).StarsAmount; }

}  // namespace

void ChapterChestRewardUIHandler::describe(Type<ChapterChestRewardUIHandler>& type) {
    DESCRIBE_FIELDS(type, StarsAmountText, CoinsAmountText, CardsAmountText, StarsMissingText, ChestContentsHint,
                    ChestWaitAndDestroy, ChestOpeningPanelHandler, ClaimNotification, ChestsPreviews,
                    ChapterChestStarsAnimation, ChestStarsGainedSound);
    DESCRIBE_METHODS(type, ClaimButtonClicked, ChestContentsHintClicked);
}

int ChapterChestRewardUIHandler::getAmountOfStarsRequired(int chestIndex) {
    const int last = lastListedChest();
    if (chestIndex <= last) return listedStars(chestIndex);
    // With thresholds 10, 25 and 45 the last index is 2 and the last step 20, so chest 4 needs 45
    // + 2 * 20 = 85 stars. This branch reads the last two entries, so the list must hold at least
    // two.
    return listedStars(last) + (chestIndex - last) * (listedStars(last) - listedStars(last - 1));
}

// Indices start at 0, so the claimed count is itself the next index: with five chests listed, 3
// claimed gives 3, and 7 claimed gives 4.
int ChapterChestRewardUIHandler::getRewardedChestIndex() { return std::min(claimedChests(), lastListedChest()); }

const StarsRewardChest& ChapterChestRewardUIHandler::getChestToClaim() {
    return currentCampaign().ChestRewards.at(getRewardedChestIndex());
}

int ChapterChestRewardUIHandler::getPlayerStarsCount() {
    return GameData::Instance()->getStarsCount() - GameData::Instance()->LastMissionStarsObtained;
}

bool ChapterChestRewardUIHandler::canChestBeClaimed() {
    // Takes the uncapped claimed count, not the rewarded index, so that the threshold goes on past
    // the end of the list.
    return getPlayerStarsCount() >= getAmountOfStarsRequired(claimedChests());
}

void ChapterChestRewardUIHandler::onEnable() {
    UpdateReward();
    if (GameData::Instance()->LastMissionStarsObtained < 1) return;
    // Activating the object starts the flight, through the animation's own onEnable.
    ChapterChestStarsAnimation->StarsAddingAnimEnded = {this, &ChapterChestRewardUIHandler::countNewStars};
    ChapterChestStarsAnimation->object().setActive(true);
}

void ChapterChestRewardUIHandler::countNewStars() {
    GameData& hub = *GameData::Instance();
    if (ChestStarsGainedSound != SoundIds::SOUND_NONE && hub.isTutorialCompleted()) playSound(ChestStarsGainedSound);
    // Must come before the redraw, as getPlayerStarsCount subtracts this number: with 20 stars, 3
    // of them new, the box goes from 17 to 20. It also keeps the next onEnable from flying the
    // same stars again.
    hub.LastMissionStarsObtained = 0;
    UpdateReward();
}

void ChapterChestRewardUIHandler::UpdateReward() {
    const int stars = getPlayerStarsCount();
    const int required = getAmountOfStarsRequired(claimedChests());
    const TokenCurrencyChest& chest = *getChestToClaim().ChestReward;
    const ChestRewardScalling& contents = chest.RewardsScalling.at(0);
    StarsAmountText->setText(formatText("{0}/{1}", stars, required));
    CoinsAmountText->setText(std::to_string(contents.CoinsAmount));
    CardsAmountText->setText(std::to_string(contents.TotalTokenAmount));
    StarsMissingText->setText(Localizer::text("YOU_NEED") + std::to_string(required - stars));
    ClaimNotification->setActive(stars >= required);
    StarsAmountText->object().setActive(stars < required);
    // Matched by name alone, so a chest whose name no preview bears shows none.
    for (const Ref<SceneObject>& preview : ChestsPreviews) preview->setActive(preview->name() == chest.name());
}

void ChapterChestRewardUIHandler::ClaimButtonClicked() {
    if (!canChestBeClaimed()) {
        ChestContentsHint->setActive(true);
        ChestWaitAndDestroy->Restart();
        return;
    }
    // Read before the claimed count goes up, because getChestToClaim derives the chest from that
    // count and would afterwards give the following one.
    ChestOpeningPanelHandler->ChestsConfigs = {getChestToClaim().ChestReward};
    ChestOpeningPanelHandler->SendPurchaseAnalytics = false;
    ChestOpeningPanelHandler->object().setActive(true);
    GameData::Instance()->SetClaimedCampaignChestsAmount(claimedChests() + 1);
    ChestOpeningPanelHandler->ContinueButtonAction = {this, &ChapterChestRewardUIHandler::UpdateReward};
}

}  // namespace corvane
