/*
 * Pauses and resumes a mission, sliding the panel in and out on real time while the game clock may
 * stand still. Opening moves the HUD aside, activates the object, stops the level and starts the
 * tweens; closing plays the slide first and undoes the rest afterwards. The isHudAside flag marks
 * the whole span from opening to the end of that slide, and onStart and onDestroy depend on it.
 */
#include "ui/mission/pause_screen_handler.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "level/session/level_controller.h"
#include "shell/analytics/analytics_manager.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

// Real time is needed because the slide plays while the mission's clock is stopped.
constexpr TweenTiming kSlide{.seconds = 0.3f, .ease = Ease::OutSine, .realTime = true};
constexpr Vec3 kPanelOutside{-250, 0, 0};
constexpr Vec3 kHudAside{-1000, 0, 0};
constexpr Color kClear{0, 0, 0, 0};

}  // namespace

void PauseScreenHandler::describe(Type<PauseScreenHandler>& type) {
    DESCRIBE_FIELDS(type, controller, soundDisabledImage, musicDisabledImage, soundButtonBg, musicButtonBg, dimmerImage,
                    disabledColor, buttonBase, debugButton, objectsToHide);
    DESCRIBE_METHODS(type, togglePause, debugResumeGame, exitGame, toggleSounds, toggleMusic);
}

void PauseScreenHandler::onStart() {
    init();
    if (debugButton && Debug::isDebugBuild()) debugButton->setActive(true);
    // The first activation may come from pauseGame itself, in which case hiding the object here
    // would close the screen just opened.
    if (!_isPaused && !isHudAside) object().setActive(false);
}

void PauseScreenHandler::onEnable() { GameData::Instance()->pushWindowOnStack(object()); }

void PauseScreenHandler::onDisable() {
    if (const Ref<GameData> hub = GameData::Instance()) hub->popLastWindowFromStack();
}

void PauseScreenHandler::onDestroy() {
    // After Exit the scene can go before the panel has slid out, and the next one needs its clock and its sound.
    if (!isHudAside) return;
    Time::setScale(1);
    if (const Ref<GameData> hub = GameData::Instance()) hub->FadeInGlobalVolume();
}

void PauseScreenHandler::init() {
    // Reached from onStart and from togglePause, whichever is first. The colours must be read
    // once, before updateSwitches or a tween overwrites them.
    if (std::exchange(initDone, true)) return;
    soundColor = soundButtonBg->color();
    musicColor = musicButtonBg->color();
    dimmerColor = dimmerImage->color();
}

void PauseScreenHandler::togglePause() {
    if (!_isPaused && Time::scale() == 0) return;
    init();
    _isPaused = !_isPaused;
    if (_isPaused) {
        pauseGame();
    } else {
        resumeGame();
    }
}

void PauseScreenHandler::pauseGame() {
    // Set before the object is activated, so that onStart already finds the screen in use.
    setHudAside(true);
    object().setActive(true);
    if (controller) controller->pauseGame();
    updateSwitches();

    const Ref<UiRect> panel = buttonBase->find<UiRect>();
    panel->setAnchoredPosition(panel->anchoredPosition().withX(panel->width() / 2));
    // The last resume faded the dimmer to clear, so its full colour is restored before the tween
    // fades up to it.
    dimmerImage->setColor(dimmerColor);
    tween(this).colorFrom(kClear).timing(kSlide);
    tween(buttonBase).moveFrom(kPanelOutside).anchored().onlyX().timing(kSlide);

    AnalyticsManager::SendEvent("mission_optionScreen");
    AnalyticsManager::UpdateUserProperties();
}

void PauseScreenHandler::resumeGame() {
    start(resumeAfterSlide());
    tween(this).colorTo(kClear).timing(kSlide);
    tween(buttonBase).moveTo(kPanelOutside).anchored().onlyX().timing(kSlide);
}

Routine PauseScreenHandler::resumeAfterSlide() {
    // This wait matches the 0.3 seconds of kSlide; change them together, or the panel vanishes
    // early or lingers.
    co_await WaitUtils::Realtime::WaitFor300Ms;
    debugResumeGame();
}

void PauseScreenHandler::debugResumeGame() {
    if (controller) controller->resumeGame();
    object().setActive(false);
    setHudAside(false);
}

void PauseScreenHandler::exitGame() {
    // The resume is finished by a routine after the slide; if the scene goes sooner, onDestroy
    // restores clock and volume.
    resumeGame();
    GameData::Instance()->exitToMenu();
}

void PauseScreenHandler::toggleSounds() {
    const Ref<GameData> hub = GameData::Instance();
    hub->setSoundOptions(!hub->isSoundEnabled(), hub->isMusicEnabled());
    updateSwitches();
}

void PauseScreenHandler::toggleMusic() {
    const Ref<GameData> hub = GameData::Instance();
    hub->setSoundOptions(hub->isSoundEnabled(), !hub->isMusicEnabled());
    updateSwitches();
}

void PauseScreenHandler::updateSwitches() {
    const Ref<GameData> hub = GameData::Instance();
    soundDisabledImage->object().setActive(!hub->isSoundEnabled());
    soundButtonBg->setColor(hub->isSoundEnabled() ? soundColor : disabledColor);
    musicDisabledImage->object().setActive(!hub->isMusicEnabled());
    musicButtonBg->setColor(hub->isMusicEnabled() ? musicColor : disabledColor);
}

void PauseScreenHandler::setHudAside(bool aside) {
    isHudAside = aside;
    for (const Ref<SceneObject>& part : objectsToHide) {
        // The move is relative, so calls must alternate: two with true would leave the HUD 2000
        // units to the left, and one with false would bring it only halfway back.
        if (part) part->moveBy(aside ? kHudAside : -kHudAside);
    }
}

}  // namespace corvane
