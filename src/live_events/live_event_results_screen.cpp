#include "live_events/live_event_results_screen.h"

#include "engine/core/format.h"
#include "engine/core/maths.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/text.h"
#include "leaderboards/leaderboard_controller.h"
#include "level/session/level_info.h"
#include "live_events/live_event.h"
#include "shell/audio/audio_manager.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "ui/mission/failure_screen_handler.h"
#include "ui/popups/popup_handler.h"

namespace corvane {

void LiveEventResultsScreen::describe(Type<LiveEventResultsScreen>& type) {
    DESCRIBE_FIELDS(type, wonVerdict, continueButton, failureScreen, timeText, killsText, bestTimeText, objectsToHide);
    DESCRIBE_STATE(type, isShown, isSuccess);
    DESCRIBE_METHODS(type, continuePressed);
}

void LiveEventResultsScreen::onStart() {
    if (!isShown) object().setActive(false);
}

void LiveEventResultsScreen::showResults(bool success) {
    if (std::exchange(isShown, true)) return;
    isSuccess = success;
    GameData::Instance()->disableAndroidBackButton();
    recordMatch(success);
    // The match is over: what still stands of it leaves the field, as at the end of a mission.
    if (const Ref<LevelInfo> registry = LevelInfo::Instance()) registry->cleanup();

    object().setActive(true);
    setHudShown(false);
    wonVerdict->setActive(success);
    continueButton->setActive(success);
    if (success) {
        failureScreen->object().setActive(false);
        springIn(*wonVerdict);
        playSound(SoundIds::SOUND_VICTORY_PANEL);
    } else {
        failureScreen->showWithoutRevives();
        springIn(failureScreen->object());
        AudioManager::Instance()->playMusic(SoundIds::MUSIC_FAIL_JINGLE);
    }
}

/// The best time is that of a won match, and a shorter one replaces it.
void LiveEventResultsScreen::recordMatch(bool success) {
    GameData& hub = *GameData::Instance();
    const LiveEvent& event = *hub.getSessionLiveEvent();
    const float time = hub.getSessionLength();
    hub.increaseLiveEventPlayedCount();
    const float best = hub.getLiveEventBestTime(event.tournamentId);
    if (success && (best < 0 || time < best)) hub.setLiveEventBestTime(time, event.tournamentId);
    // Each period of the tournament has a board of its own, which keeps the player's shortest time in it.
    if (success) LeaderboardController::SubmitLiveEventTime(event, roundToInt(time));
    hub.savePlayerData();

    timeText->setText(Utils::formatTime(time, true));
    killsText->setText(toText(hub.getSessionKillCount()));
    const float newBest = hub.getLiveEventBestTime(event.tournamentId);
    bestTimeText->setText(newBest < 0 ? std::string("-") : Utils::formatTime(newBest, true));
}

void LiveEventResultsScreen::setHudShown(bool shown) {
    for (const Ref<SceneObject>& part : objectsToHide) setActiveIfAny(part, shown);
}

void LiveEventResultsScreen::continuePressed() {
    object().setActive(false);
    GameData::Instance()->exitToMenu();
}

}  // namespace corvane
