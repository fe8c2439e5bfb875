/*
 * Shows completed trophies as toasts and keeps the badges' numbers. A completion, a visit to
 * MainMenu or the end of the previous toast can start one, and the queue in GameData, which
 * TrophiesManager fills, says whose turn it is. The toast's routine fills the tile, slides it in
 * and out and ends in showNext, which takes the head off the queue and goes on. The routine's
 * handle doubles as the busy flag, so a completion during a toast waits in the queue. Badges store
 * no counts: they recount the catalogue on each event.
 */
#include "rewards/trophies/trophy_notifications_manager.h"

#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr TweenTiming kSlideIn{.seconds = 0.5f, .ease = Ease::OutBack};
constexpr TweenTiming kSlideOut{.seconds = 0.5f, .ease = Ease::InSine};
// Counted from the start of the slide in, so the toast rests in place for about 3.5 seconds.
constexpr float kShownSeconds = 4;
// Counted from the start of the slide out: half a second of movement, then half a second of gap.
// Less than the slide's 0.5 would switch the tile off while it still moves.
constexpr float kPauseAfterSeconds = 1;

}  // namespace

void TrophyNotificationsManager::describe(Type<TrophyNotificationsManager>& type) {
    DESCRIBE_FIELDS(type, TileBackground, Header, TrophyIcon, TrophyIconBackground, HeaderText, TrophyDescriptionText,
                    targetNotificationPosition, hiddenNotificationPosition);
}

void TrophyNotificationsManager::onCreate() {
    // An object that does not get the instance stops here, before it listens to anything, so one
    // completion does not reach two managers.
    if (!claimInstance()) return;
    TrophiesManager::TrophyCompleted().add(this, [this](const AssetRef<Trophy>&) { showNotificationsIfNecessary(); });
    Scenes::activeChanged().add(this, [this](const std::string&, const std::string& to) {
        if (to == "MainMenu") showNotificationsIfNecessary();
    });
    TileBackground->setLocalPosition({0, hiddenNotificationPosition, 0});
    TileBackground->setActive(false);
}

void TrophyNotificationsManager::onUpdate() {
    // A preview of the toast, for whoever works on its look.
    if (Input::wasPressed(Key::O) && !isShowing())
        startToast(GameData::Instance()->getTrophies()->ChangePlayerName->Id);
}

void TrophyNotificationsManager::showNotificationsIfNecessary() {
    const std::vector<std::string>& queue = GameData::Instance()->GetTrophiesNotificationsQueue();
    // The id stays at the head while its toast runs; showNext removes it afterwards.
    if (!queue.empty() && !isShowing()) startToast(queue.front());
}

void TrophyNotificationsManager::startToast(const std::string& trophyId) {
    const RoutineHandle started = start(showNotificationAnimation(trophyId));
    // An id that the catalogue has lost ends at once, having started the next toast already: that one is running.
    if (started) noficationsAnimationCoroutine = started;
}

// Takes the id by value: callers pass a reference into the queue, and the routine can outlast that
// element.
Routine TrophyNotificationsManager::showNotificationAnimation(std::string trophyId) {
    // An unknown id skips the tile and the waits and goes straight to showNext.
    if (fill(trophyId)) {
        playSound(SoundIds::SOUND_TROPHY_SHOW_NOTIFICATION);
        TileBackground->setActive(true);
        tween(TileBackground).moveTo({0, targetNotificationPosition, 0}).local().timing(kSlideIn);
        co_await realSeconds(kShownSeconds);
        tween(TileBackground).moveTo({0, hiddenNotificationPosition, 0}).local().timing(kSlideOut);
        co_await realSeconds(kPauseAfterSeconds);
        TileBackground->setActive(false);
    }
    showNext();
}

// The lookup comes before any change to the tile, so an unknown id leaves it as it was.
bool TrophyNotificationsManager::fill(const std::string& trophyId) {
    const AssetRef<Trophy> trophy = GameData::Instance()->getTrophies()->TrophiesDictionary.valueOr(trophyId);
    if (!trophy) return false;

    const TrophyTier& tier = *trophy->Tier;
    TrophyDescriptionText->setText(formatText(Localizer::text(trophy->DescriptionId), trophy->TargetValueProgress));
    TrophyIconBackground->sprite = tier.ClaimedEmblemSprite;
    // A task's toast shows its icon without the tier's emblem, though the header still takes the
    // tier's colour.
    TrophyIconBackground->setEnabled(!trophy->isDailyTask);
    TrophyIcon->sprite = trophy->Icon;
    Header->setColor(tier.HeaderColor);
    HeaderText->setText(Localizer::text(trophy->isDailyTask ? "TAKS_ENDED" : "TROPHY_EARNED"));
    return true;
}

void TrophyNotificationsManager::showNext() {
    // The head goes, whichever toast was shown: the preview's, or one whose id a task's claim has already taken out.
    // An id that the catalogue has lost is the head when its toast ends at once, so it holds up nothing.
    std::vector<std::string>& queue = GameData::Instance()->GetTrophiesNotificationsQueue();
    // Emptied before startToast, which sets it again. Done afterwards, it would wipe the handle of
    // the toast just started, and isShowing would answer false during it.
    noficationsAnimationCoroutine = {};
    if (!queue.empty()) queue.erase(queue.begin());
    if (!queue.empty()) startToast(queue.front());
}

void TrophiesNotificationHandler::describe(Type<TrophiesNotificationHandler>& type) {
    DESCRIBE_FIELDS(type, TargetTiers, NotificationObject, TrophiesCountText, TrophiesAmountText);
}

void TrophiesNotificationHandler::onStart() { UpdateNotificationStatus(); }

// Recounts as well as listening, because a disabled badge has missed the events raised meanwhile.
void TrophiesNotificationHandler::onEnable() {
    TrophiesManager::TrophyCompleted().add(this, &TrophiesNotificationHandler::onTrophyCompleted);
    TrophiesManager::TrophyClaimed().add(this, &TrophiesNotificationHandler::onTrophyClaimed);
    UpdateNotificationStatus();
}

// Takes back both listeners that onEnable adds, so the two must change together.
void TrophiesNotificationHandler::onDisable() {
    TrophiesManager::TrophyCompleted().remove(this, &TrophiesNotificationHandler::onTrophyCompleted);
    TrophiesManager::TrophyClaimed().remove(this, &TrophiesNotificationHandler::onTrophyClaimed);
}

void TrophiesNotificationHandler::UpdateNotificationStatus() {
    int total = 0, finished = 0, ready = 0;
    for (const auto& [id, trophy] : GameData::Instance()->getTrophies()->TrophiesDictionary) {
        if (!contains(TargetTiers, trophy->Tier)) continue;
        // A legacy trophy enters the total only once completed: 10 current ones and 2 legacy ones,
        // one of them completed, make 11.
        total += !trophy->Legacy || trophy->IsProgressCompleted() ? 1 : 0;
        // A trophy that still waits for its claim is in the total but not among the finished.
        finished += trophy->IsFinished() ? 1 : 0;
        // Tasks are left out of the number to claim, even when their tier is among the targets.
        ready += !trophy->isDailyTask && trophy->IsReadyToClaim() ? 1 : 0;
    }
    if (TrophiesAmountText) TrophiesAmountText->setText(formatText("{0}/{1}", finished, total));
    // 9 is shown as it is, 10 and above as "9+".
    TrophiesCountText->setText(ready > 9 ? "9+" : std::to_string(ready));
    NotificationObject->setActive(ready > 0);
}

}  // namespace corvane
