/*
 * Draws one day of the grid from its reward and its current state. SetReward keeps a copy of the
 * reward and calls Refresh, which asks the reward for its state, lets ProcessRewardState set the
 * plain look of that state, and then adds date, picture, amount and tint on top. The order
 * matters, since the later steps override what the state set. A tap goes to the panel's SelectDay,
 * which comes back through Selected.
 */
#include "rewards/daily/daily_reward_tile.h"

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/daily/daily_reward_panel.h"
#include "rewards/daily/daily_rewards.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"

namespace corvane {
namespace {

using enum DailyRewardState;

/// How a day of the series that is still to come stands back.
constexpr float kComingDayAlpha = 0.35f;

}  // namespace

void DailyRewardTile::describe(Type<DailyRewardTile>& type) {
    DESCRIBE_FIELDS(type, stateColors, checkmark, questionmark, failmark, rewardImage, dayText, amountText, focusPanel,
                    colorPanel, holderPanel);
    DESCRIBE_METHODS(type, Select);
}

void DailyRewardTile::SetReward(const DailyReward& reward, bool calendar) {
    dailyReward = reward;
    isCalendar = calendar;
    Refresh();
}

void DailyRewardTile::Refresh(bool forceCollected) {
    if (!dailyReward) return;
    if (forceCollected) {
        currentState = COLLECTED;
        return ProcessRewardState();
    }
    currentState = dailyReward->GetDailyRewardStatus(isCalendar);
    // Runs before the rest because it resets the panel colour and hides the question mark, both of
    // which may be set again below.
    ProcessRewardState();

    const int day = dailyReward->day;
    if (isCalendar) {
        rewardImage->object().setActive(true);
        const auto calendar = GameData::Instance()->dailyRewardsDatabase->GetCurrentCalendar();
        if (calendar) dayText->setText(DailyRewards::GetCalendarDate(calendar->startTime, day));
    } else {
        dayText->setText(formatText(Localizer::text("DAY"), day + 1));
    }

    // A day holds a main and a generic reward. The same choice goes to each getter below, so that
    // kind, amount, picture and colour belong to one reward.
    const bool generic = dailyReward->usesGenericReward(isCalendar);
    const DailyRewardType& kind = *dailyReward->GetRewardType(generic);
    const int amount = dailyReward->GetRewardAmount(generic);
    const bool isRevealed = dailyReward->isRevealed(isCalendar);
    amountText->object().setActive(isRevealed);
    rewardImage->object().setActive(isRevealed);
    if (isRevealed) {
        rewardImage->sprite = kind.GetIcon(dailyReward->GetReward(generic));
    } else if (currentState == TO_COLLECT) {
        questionmark->setActive(true);
    }
    // An amount of 0 reads as the unlock text, while 5 reads as "+5".
    amountText->setText(amount == 0 ? Localizer::text("BUTTON_UNLOCK") : "+" + toText(amount));

    const Color tint = kind.GetColor();
    // Set on each refresh, which also undoes the faded alpha that the picture had while its day
    // was still to come.
    rewardImage->setColor(isRevealed && tint.a != 0 ? tint : Color::white());
    if (currentState == TO_COLLECT || currentState == MISSED) {
        const Color rewardColor = dailyReward->GetRewardColor(generic);
        // A clear reward colour keeps the colour of the state.
        if (rewardColor.a != 0) colorPanel->setColor(rewardColor);
        // Has to follow setColor, which would overwrite the alpha.
        if (!isCalendar) rewardImage->setAlpha(kComingDayAlpha);
    }
}

void DailyRewardTile::ProcessRewardState() {
    // The list needs an entry for each state; at() throws if one is lacking.
    colorPanel->setColor(stateColors.at(static_cast<std::size_t>(currentState)));
    checkmark->setActive(currentState == COLLECTED);
    questionmark->setActive(false);
    failmark->setActive(currentState == MISSED);
}

// Also refreshes, so moving the selection updates the state of the tile it leaves and of the one
// it enters.
void DailyRewardTile::Selected(bool on) {
    focusPanel->setActive(on);
    Refresh();
}

void DailyRewardTile::Select() {
    if (dailyReward) dailyRewardPanel->SelectDay(dailyReward->day);
}

}  // namespace corvane
