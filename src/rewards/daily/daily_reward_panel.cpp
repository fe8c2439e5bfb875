/*
 * Fills a grid with one tile per day and keeps the selected day, the claim tile and the chest tile
 * in step with the player's progress. Enabling it subscribes to the collection event of its mode,
 * daily series or calendar, and starts a coroutine that makes the tiles that are lacking one frame
 * later. Refresh works out the day to offer and hands it to SelectDay, which moves the highlight
 * and feeds the claim tile. The collection events come back through SelectDay too, so selectedDay
 * changes in one place.
 */
#include "rewards/daily/daily_reward_panel.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "rewards/daily/daily_reward_calendar.h"
#include "rewards/daily/daily_reward_chest_tile.h"
#include "rewards/daily/daily_reward_claim_tile.h"
#include "rewards/daily/daily_reward_tile.h"
#include "rewards/daily/daily_rewards.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"

namespace corvane {
namespace {

// Starting offset of a tile's holder, which the entrance then moves to its local origin.
constexpr Vec3 kEntranceDrop{0, 20, 0};
constexpr TweenTiming kEntrance{.seconds = 0.5f, .ease = Ease::InOutSine};
// A tenth of the 0.5 s that one tile moves, so about ten tiles are in motion at a time.
constexpr float kEntranceStagger = 0.05f;

}  // namespace

void DailyRewardPanel::describe(Type<DailyRewardPanel>& type) {
    DESCRIBE_FIELDS(type, isCalendar, rewardClaimTile, chestPanel, rewardPrefab, rewardsPanels, dailyRewardsDatabase,
                    bottomText, topText, ribbon);
}

void DailyRewardPanel::onCreate() {
    bottomText->setText(Localizer::text(isCalendar ? "EVENT_DAILY_REWARDS_BOTTOM" : "DAILY_REWARD_BOTTOM_TEXT"));
}

void DailyRewardPanel::onEnable() {
    GameData& hub = *GameData::Instance();
    if (isCalendar) {
        hub.DailyCalendarRewarCollected.add(this, &DailyRewardPanel::DailyCalendarRewarCollected);
    } else {
        hub.DailyRewarCollected.add(this, &DailyRewardPanel::DailyRewarCollected);
    }
    rewardClaimTile->SetIsCalendar(isCalendar);
    if (!isCalendar) ribbon->setActive(false);

    const std::vector<DailyReward>* rewards = GetRewardsList();
    // A calendar panel closes itself when no calendar is current; the code below can rely on a
    // list.
    if (!rewards) return object().setActive(false);
    AnalyticsManager::SendEvent(isCalendar ? "menu_enterCalendarDailyRewards" : "menu_enterDailyRewards");

    // Later enables find a tile for each day and skip this, unless the list has grown in the
    // meantime.
    if (rewardsList.size() < rewards->size()) {
        start(GenerateRewards());
        if (isCalendar) layOutCalendarGrid(static_cast<int>(rewards->size()));
    }
    // On the first showing there are no tiles yet, so this falls back to day 0 on the claim tile.
    // GenerateRewards refreshes again once the tiles exist, and the right day is picked then.
    Refresh();
    // An entrance that was cut short may have left tiles switched off, so the next enable switches
    // them all on. The flag is cleared only here; after an entrance that ran to its end this
    // changes nothing.
    if (std::exchange(isShowCalendarAnim, false)) {
        for (const Ref<DailyRewardTile>& tile : rewardsList) tile->object().setActive(true);
    }
}

// The hub may already be gone when the panel is torn down. Both handlers are removed whatever the
// mode, so this does not depend on which one was added.
void DailyRewardPanel::onDisable() {
    const Ref<GameData> hub = GameData::Instance();
    if (!hub) return;
    hub->DailyCalendarRewarCollected.remove(this, &DailyRewardPanel::DailyCalendarRewarCollected);
    hub->DailyRewarCollected.remove(this, &DailyRewardPanel::DailyRewarCollected);
}

// The pointer leads into the database's own list, which a remote update can replace. Fetch it
// again after a wait, as GenerateRewards does, instead of keeping it.
const std::vector<DailyReward>* DailyRewardPanel::GetRewardsList() const {
    if (!isCalendar) return &dailyRewardsDatabase->dailyRewardsList;
    const std::shared_ptr<DailyRewardCalendar> calendar = dailyRewardsDatabase->GetCurrentCalendar();
    return calendar ? &calendar->dailyRewardsList : nullptr;
}

void DailyRewardPanel::layOutCalendarGrid(int days) {
    const Ref<GridLayout> grid = rewardsPanels->find<GridLayout>();
    const std::shared_ptr<DailyRewardCalendar> calendar = dailyRewardsDatabase->GetCurrentCalendar();
    if (!grid || !calendar) return;
    const int columns = std::max(calendar->inRow, 1);
    // With inRow 7 and rows 5, an area of 700 by 500 and a spacing of 10 give cells of 700 / 7 -
    // 10 = 90 by 500 / 5 - 10 = 90. Without a usable inRow there is one column and a row for each
    // day. Neither divisor can be zero, as onEnable calls this with at least one day.
    const int rows = calendar->inRow >= 1 ? std::max(calendar->rows, 1) : (days + columns - 1) / columns;
    const Vec2 area = rewardsPanels->find<UiRect>()->size();
    grid->setColumns(columns);
    grid->setCellSize({area.x / static_cast<float>(columns) - grid->spacing().x,
                       area.y / static_cast<float>(rows) - grid->spacing().y});
}

Routine DailyRewardPanel::GenerateRewards() {
    co_await nextFrame();
    const std::vector<DailyReward>* rewards = GetRewardsList();
    if (!rewards) co_return;
    // Starts at the number of tiles already made, so a second run started before the first one
    // finished adds no day twice.
    for (std::size_t day = rewardsList.size(); day < rewards->size(); ++day) CreateReward(rewards->at(day));
    Refresh();
}

// Must be called in day order, because the place in rewardsList serves as the day number. Names
// count from 1: day 0 becomes "Day1".
void DailyRewardPanel::CreateReward(const DailyReward& reward) {
    const Ref<SceneObject> copy = instantiate(rewardPrefab, rewardsPanels);
    copy->setName("Day" + toText(reward.day + 1));
    const Ref<DailyRewardTile> tile = copy->find<DailyRewardTile>();
    tile->dailyRewardPanel = this;
    tile->SetReward(reward, isCalendar);
    if (const Ref<Canvas> canvas = copy->find<Canvas>()) canvas->order.reset();
    rewardsList.push_back(tile);
}

// In the series a last collected day of -1 gives day 0. For a calendar it also writes the title,
// and it returns -1 only when no calendar is current.
int DailyRewardPanel::dayToSelect() {
    if (!isCalendar) return GameData::Instance()->GetLastDailyReward() + 1;

    const std::shared_ptr<DailyRewardCalendar> calendar = dailyRewardsDatabase->GetCurrentCalendar();
    if (!calendar) return -1;
    int day = DailyRewards::GetCurrentCalendarDate();
    const std::string title = Localizer::text(calendar->lockitName);
    topText->setText(title);
    if (day == -1) {
        topText->setText(formatText(Localizer::text("EVENT_COMING_SOON"), title,
                                    DailyRewards::GetCalendarDate(calendar->startTime, 0)));
    }
    // An announced calendar moves from -1 to day 0, so its first day is shown ahead of time. If
    // today is day 3 and already collected, day 4 is offered.
    if (day == -1 || GameData::Instance()->IsCalendarCollected(toText(day))) ++day;
    return day;
}

void DailyRewardPanel::Refresh() {
    for (const Ref<DailyRewardTile>& tile : rewardsList) tile->Refresh();
    SelectDay(dayToSelect());
    chestPanel->RefreshStatus();
}

// A day past the end wraps to the first: with 7 tiles, day 7 selects day 0. A negative day
// highlights no tile but still reaches the claim tile. The old selection is checked against the
// list, since it may be -1 or have been set before there were tiles.
void DailyRewardPanel::SelectDay(int day) {
    if (selectedDay >= 0 && selectedDay < static_cast<int>(rewardsList.size())) {
        rewardsList[selectedDay]->Selected(false);
    }
    selectedDay = day >= static_cast<int>(rewardsList.size()) ? 0 : day;
    if (selectedDay < 0) return rewardClaimTile->SetReward(selectedDay);
    if (!rewardsList.empty()) rewardsList[selectedDay]->Selected(true);
    rewardClaimTile->SetReward(selectedDay);
}

void DailyRewardPanel::DailyRewarCollected() {
    const int last = GameData::Instance()->GetLastDailyReward();
    // No day counts as collected although a claim has just been made, so the series has begun
    // again: all tiles are brought up to date and make their entrance.
    if (last == -1) {
        Refresh();
        start(ShowCalendarAnim());
        return;
    }
    if (last < static_cast<int>(rewardsList.size())) rewardsList[last]->Refresh();
    SelectDay(last + 1);
}

// The claimed tile needs no refresh of its own if it was the selected one, because SelectDay
// refreshes the tile it leaves and the tile it enters.
void DailyRewardPanel::DailyCalendarRewarCollected() {
    if (!dailyRewardsDatabase->GetCurrentCalendar()) return;
    int day = DailyRewards::GetCurrentCalendarDate();
    if (GameData::Instance()->IsCalendarCollected(toText(day))) ++day;
    SelectDay(day);
}

Routine DailyRewardPanel::ShowCalendarAnim() {
    isShowCalendarAnim = true;
    for (const Ref<DailyRewardTile>& tile : rewardsList) tile->object().setActive(false);
    for (const Ref<DailyRewardTile>& tile : rewardsList) {
        const Ref<SceneObject> holder = tile->holderPanel;
        // The holder is moved before its tile is switched on, so the tile is not seen at its
        // resting place first.
        holder->setPosition(holder->position() + kEntranceDrop);
        tween(holder).moveTo(Vec3{}).local().timing(kEntrance);
        tile->object().setActive(true);
        co_await seconds(kEntranceStagger);
    }
}

}  // namespace corvane
