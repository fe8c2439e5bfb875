/*
 * Shows one selected day and carries out its claim. SetReward looks the day up, copies it, and
 * settles its state and whether the generic reward applies; the panels, texts and picture all
 * follow from these. A claim, whether free, bought back or doubled by a video, passes through
 * CollectReward to the reward's kind, which grants the goods. Only when the kind reports back does
 * RewardGiven take gems and book the day, so a grant that fails costs the player nothing.
 */
#include "rewards/daily/daily_reward_claim_tile.h"

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/daily/daily_reward_calendar.h"
#include "rewards/daily/daily_reward_content.h"
#include "rewards/daily/daily_rewards.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/localization/localizer.h"
#include "shop/ads/rewarded_video.h"
#include "skills/catalogue/skill.h"
#include "skills/preview/skills_3d_preview.h"
#include "skills/preview/skills_3d_preview_manager.h"
#include "state/game_data.h"

namespace corvane {
namespace {

using enum DailyRewardState;

}  // namespace

void DailyRewardClaimTile::describe(Type<DailyRewardClaimTile>& type) {
    DESCRIBE_FIELDS(type, dailyRewardsDatabase, ribbonText, focusObject, amountText, rewardImage, rewardRawImage,
                    claimPanel, nextRewardPanel, nextRewardText, rewardedVideoButton, gemsGO, gemsAmount, rewardPanel,
                    Skills3dManager, questionMark, checkMark);
    DESCRIBE_METHODS(type, ClaimReward, ShowVideo);
}

void DailyRewardClaimTile::onDisable() { showPreview(false); }

void DailyRewardClaimTile::showPreview(bool on) {
    if (Skills3dManager) Skills3dManager->myCamera->object().setActive(on);
}

void DailyRewardClaimTile::SetIsCalendar(bool flag) {
    isCalendar = flag;
    RefreshReward();
}

// Days are indices from 0: with day 3 of the series claimed last, day 4 is shown. On a calendar a
// negative date is raised to 0, its first day.
void DailyRewardClaimTile::RefreshReward() {
    if (!isCalendar) return SetReward(GameData::Instance()->GetLastDailyReward() + 1);
    // At the instant a calendar ends, today lies past its last day, which shows nothing.
    SetReward(std::max(DailyRewards::GetCurrentCalendarDate(), 0));
}

// On a calendar this also replaces the stored calendar. Holding it keeps the returned pointer
// valid, as that points into the calendar's own list; a later call may let that list go, so
// callers should copy what they keep.
const DailyReward* DailyRewardClaimTile::GetReward(int day) {
    const std::vector<DailyReward>* days = &dailyRewardsDatabase->dailyRewardsList;
    if (isCalendar) {
        calendar = dailyRewardsDatabase->GetCurrentCalendar();
        days = calendar ? &calendar->dailyRewardsList : nullptr;
    }
    // Valid days run from 0 to one less than the size: a list of 28 accepts 27 and refuses 28.
    if (!days || day < 0 || day >= static_cast<int>(days->size())) return nullptr;
    return &days->at(day);
}

void DailyRewardClaimTile::SetReward(int day) {
    const DailyReward* reward = GetReward(day);
    if (!reward) {
        isPress = false;
        focusObject->setActive(false);
        return showClaimButtons(false);
    }
    // The copy, the state and the generic choice must all be set before showState and
    // SetRewardData, which read them through chosenAmount, chosenKind and chosenReward.
    selectedReward = *reward;
    currentStatus = reward->GetDailyRewardStatus(isCalendar);
    forceGeneric = reward->usesGenericReward(isCalendar);
    showState(day);
    SetRewardData(*selectedReward);
}

void DailyRewardClaimTile::showState(int day) {
    const bool isClaimable = currentStatus == ACTIVE || currentStatus == MISSED;
    focusObject->setActive(isClaimable);
    nextRewardPanel->setActive(!isClaimable);
    showClaimButtons(isClaimable);
    gemsGO->setActive(currentStatus == MISSED);
    // An amount of 0 unlocks the skill itself, which leaves nothing for a video to double.
    rewardedVideoButton->setActive(currentStatus == ACTIVE && isRewardedVideoReady() && chosenAmount() > 0);

    if (currentStatus == MISSED) {
        ribbonText->setText(Localizer::text("MISSED_REWARD"));
        gemsAmount->setText(toText(selectedReward->calendarCost));
    } else if (currentStatus == ACTIVE) {
        ribbonText->setText(Localizer::text("TODAY_REWARD"));
    } else if (isCalendar) {
        // The calendar cannot be null here, since GetReward has just found the day in it.
        const std::string date = DailyRewards::GetCalendarDate(calendar->startTime, day);
        ribbonText->setText(date + " " + Localizer::text("REWARD"));
        nextRewardText->setText(currentStatus == COLLECTED ? Localizer::text("REWARD_CLAIMED")
                                                           : formatText(Localizer::text("CLAIM_REWARD_AT"), date));
    } else {
        // If day 3 was claimed last, day 4 is called tomorrow's reward while it is still to
        // collect. Day 6 is announced as day 7, because players count from 1.
        const bool isTomorrow = day == GameData::Instance()->GetLastDailyReward() + 1 && currentStatus == TO_COLLECT;
        ribbonText->setText(isTomorrow ? Localizer::text("TOMORROW_REWARD")
                                       : formatText(Localizer::text("DAILY_LOGIN_FUTURE_REWARD"), day + 1));
        nextRewardText->setText(Localizer::text("NEXT_REWARD_AFTER_MIDNIGHT"));
    }
}

void DailyRewardClaimTile::showClaimButtons(bool on) { claimPanel->setActive(on); }

const DailyRewardType& DailyRewardClaimTile::chosenKind() const { return *selectedReward->GetRewardType(forceGeneric); }

// Takes the reward from its argument but the state and the generic choice from the last SetReward,
// so a direct caller gets the new reward under the earlier day's state.
void DailyRewardClaimTile::SetRewardData(const DailyReward& reward) {
    isPress = false;
    selectedReward = reward;
    // An amount of 50 reads "+50". This text has to be set before showPicture, which replaces the
    // unlock label with the skill's name.
    amountText->setText(chosenAmount() == 0 ? Localizer::text("BUTTON_UNLOCK") : "+" + toText(chosenAmount()));
    const bool isRevealed = reward.isRevealed(isCalendar);
    amountText->object().setActive(isRevealed);
    showPicture(reward);

    const Color tint = chosenKind().GetColor();
    // A kind whose colour is fully transparent counts as having no tint. White leaves the sprite's
    // own colours as they are, also for the question mark and the check mark.
    rewardImage->setColor(isRevealed && tint.a != 0 ? tint : Color::white());
}

void DailyRewardClaimTile::showPicture(const DailyReward& reward) {
    // Null for a hidden day as well as for a reward that is no skill, so either the 3D preview or
    // the flat image is shown, and a hidden skill does not give itself away.
    const AssetRef<Skill> skill = reward.isRevealed(isCalendar) ? chosenKind().GetSkill(chosenReward()) : nullptr;
    rewardImage->object().setActive(!skill);
    rewardRawImage->object().setActive(static_cast<bool>(skill));
    showPreview(static_cast<bool>(skill));
    if (skill) {
        Skills3dManager->Skills3DPreview->SetSkill(skill, true);
        if (chosenAmount() == 0) amountText->setText(skill->GetName());
    } else if (reward.isRevealed(isCalendar)) {
        rewardImage->sprite = chosenKind().GetIcon(chosenReward());
    } else {
        rewardImage->sprite = currentStatus == COLLECTED ? checkMark : questionMark;
    }
}

void DailyRewardClaimTile::ClaimReward() {
    if (std::exchange(isPress, true) || !selectedReward) return;
    const Ref<GameData> hub = GameData::Instance();
    if (currentStatus == MISSED) {
        const int cost = selectedReward->calendarCost;
        // With 4 gems and a cost of 10, the shortage reported is 6. The press is released so that
        // the player can try again after getting more gems.
        if (hub->getGems() < cost) {
            hub->notEnoughGemsForPurchase(cost - hub->getGems());
            isPress = false;
            return;
        }
        // Paid as the goods are granted: a kind that cannot grant them takes no gems.
        buyBackCost = cost;
        CollectReward(1);
    } else if (currentStatus == ACTIVE) {
        CollectReward(1);
    }
}

void DailyRewardClaimTile::ShowVideo() {
    const Ref<AdvertisementManager> ads = AdvertisementManager::Instance();
    // The press is marked in the last test, so a call refused for its state or for want of ads
    // leaves the buttons usable.
    if (currentStatus != ACTIVE || !ads || std::exchange(isPress, true)) return;
    ads->ShowRewardedVideoWithEvents({this, &DailyRewardClaimTile::OnRewardedVideoEnded}, "dailyTaskReward",
                                     "dailyReward", false, "");
}

void DailyRewardClaimTile::OnRewardedVideoEnded(bool rewarded) {
    isPress = false;
    // The state is tested again because the tile may have moved to another day while the video
    // ran. The 2 doubles the amount.
    if (rewarded && currentStatus == ACTIVE) CollectReward(2);
}

void DailyRewardClaimTile::CollectReward(int multiplier) {
    DailyRewardType& kind = *selectedReward->GetRewardType(forceGeneric);
    // Listening has to start before Collect, and RewardGiven has to run within it: the cost is
    // cleared right afterwards, so a later report would book a missed day without taking its gems.
    kind.OnCollected.add(this, &DailyRewardClaimTile::RewardGiven);
    kind.Collect(chosenReward(), chosenAmount(), multiplier, rewardPanel);
    // A kind that could not grant has forgotten the claim; the day stays claimable.
    isPress = false;
    buyBackCost = 0;
}

void DailyRewardClaimTile::RewardGiven() {
    const Ref<GameData> hub = GameData::Instance();
    // Reads and clears the price in one step, so a repeated report cannot charge twice. It is 0
    // for today's reward, which then skips both the payment and its analytics event.
    if (const int cost = std::exchange(buyBackCost, 0); cost > 0) {
        AnalyticsEventBuilder event;
        event.AddParam("day", selectedReward->day).AddParam("calendar", calendar ? calendar->calendarName : "");
        AnalyticsManager::SendEvent("dailyLogin_dailyCalendarMiss", event);
        hub->spendGems(cost);
    }
    if (isCalendar) {
        // A calendar is told which day was claimed, as missed days can be bought back out of
        // order; the series is simply moved on from its last claim.
        hub->CollectCalendarDailyReward(selectedReward->day);
    } else {
        hub->CollectDailyReward();
    }
}

}  // namespace corvane
