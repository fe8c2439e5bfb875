/*
 * Works out the XP of a mission and counts it into a level bar. After EnabledDelay two animations
 * run side by side: a tween drives the gain text, while onUpdate moves _visualXpCounter towards
 * _visualXpTarget and redraws the bar. The bar is computed from the level and rest XP given before
 * the gain, so these must be set before it is enabled. The simpler menu bar reads the profile
 * once, when it starts.
 */
#include "rewards/xp/xp_level_progress_handler.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "live_events/live_event.h"
#include "shell/audio/audio_manager.h"
#include "shell/localization/localizer.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/game_data.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

/// The share of the remaining XP that is counted in a second.
constexpr float kCountingRate = 4.5f;
/// In heights of the indicator, from the bar's top to its centre.
constexpr float kIndicatorLift = 0.75f;
// The new level number shrinks from three times its size while it fades in and moves from an
// offset of 3 along y.
constexpr TweenTiming kLevelEntrance{.seconds = 0.2f, .realTime = true};
constexpr float kLevelEntranceScale = 3;
constexpr Vec3 kLevelEntranceOffset{0, 3, 0};

}  // namespace

void XpLevelProgressHandler::describe(Type<XpLevelProgressHandler>& type) {
    DESCRIBE_FIELDS(type, levelFillImage, progressIndicator, playerXpText, currentLevelText, nextLevelText,
                    XpTextToUpdate, ProgressAnimationTime, EnabledDelay);
    DESCRIBE_STATE(type, _visualXpCounter);
}

void XpLevelProgressHandler::onCreate() { readMultipliers(); }

// It is const and fills mutable fields because GetTotalXp, which is const, may have to call it
// first.
void XpLevelProgressHandler::readMultipliers() const {
    // A negative factor would take XP that the mission earned away from the player.
    const std::shared_ptr<LiveEvent>& event = GameData::Instance()->getSessionLiveEvent();
    // A live event replaces the configured factor for enemies only; objectives use the configured
    // one either way.
    _xpMultiplierForEnemies =
        event ? event->xpMultiplierForEnemies
              : RemoteConfigManager::GetNonNegativeResourceAttribute("Gameplay", "XpMultiplierForEnemies", 1.0f);
    _xpMultiplierForObjectives =
        RemoteConfigManager::GetNonNegativeResourceAttribute("Gameplay", "XpMultiplierForObjectives", 1.0f);
    areMultipliersRead = true;
}

int XpLevelProgressHandler::GetTotalXp() const {
    // The bar may be asked before it is first shown, which is when it is created.
    if (!areMultipliersRead) readMultipliers();
    const Ref<GameData> hub = GameData::Instance();
    const int objectives = hub->getSessionMandatoryObjectivesXp() + hub->getSessionOptionalObjectivesXp();
    const float earned = _xpMultiplierForObjectives * static_cast<float>(objectives) +
                         _xpMultiplierForEnemies * static_cast<float>(hub->getSessionEnemyXp());
    // Objectives of 100 at factor 1 and enemies of 50 at factor 2 earn 200, and a boost of 0.5
    // makes that 300. Converting to a whole number only here keeps the fractions of both parts
    // until the end.
    return toInt(earned * (1 + hub->playerXPBoost));
}

// Without this call the bar counts from level 1 with no rest XP.
void XpLevelProgressHandler::SetLevelInformationBeforeAddXP(int level, int xpRest) {
    prevLevel = level;
    prevXpRest = xpRest;
}

void XpLevelProgressHandler::onEnable() {
    _visualXpCounter = _visualXpTarget = 0;
    // Taken before the screen adds the XP, so that setLevelProgress can later notice that the
    // profile's level has moved on.
    _visualLevel = GameData::Instance()->getPlayerLevel();
    const int xp = GetTotalXp();
    tween(this)
        .value(0, static_cast<float>(xp), {this, &XpLevelProgressHandler::showGain})
        .timing({.seconds = ProgressAnimationTime, .ease = Ease::InOutSine})
        .delay(EnabledDelay);
    start(count(xp));
    // Shows the starting level during the delay, before count sets Started.
    setLevelProgress(0);
}

Routine XpLevelProgressHandler::count(int xp) {
    co_await realSeconds(EnabledDelay);
    _visualXpTarget += static_cast<float>(xp);
    Started = true;
    // A mission without XP still sets Started, so the bar settles on its target, but it makes no
    // sound.
    if (xp <= 0) co_return;

    _expLoopSound.restart();
    // The sound lasts for this fixed wait, whatever ProgressAnimationTime is.
    co_await WaitUtils::Realtime::WaitFor1500Ms;
    _expLoopSound.stop();
    CountingSound::playEnd();
}

void XpLevelProgressHandler::onUpdate() {
    if (!Started) return;
    // Each step covers a share of what is left, so the steps shrink near the end. With a target of
    // 100 and a frame of 0.02 seconds the share is 0.09, and the counter goes from 0 to 9 and then
    // to 17.19. Once less than 1 XP is left, it jumps to the target, draws that and stops.
    Started = _visualXpTarget - _visualXpCounter >= 1;
    _visualXpCounter =
        Started ? lerp(_visualXpCounter, _visualXpTarget, kCountingRate * Time::unscaledDelta()) : _visualXpTarget;
    setLevelProgress(toInt(_visualXpCounter));
}

void XpLevelProgressHandler::showGain(float xp) {
    if (XpTextToUpdate) XpTextToUpdate->setText(gainText(xp));
}

void XpLevelProgressHandler::setLevelProgress(int xp) {
    const Ref<GameData> hub = GameData::Instance();
    // This compares with the profile's level, not the one being counted. A profile that goes from
    // 4 to 6 gives one signal, as signalLevelUp takes over the 6 at once.
    if (_visualLevel != 0 && _visualLevel != hub->getPlayerLevel()) signalLevelUp();

    const int level = hub->getPlayerLevelAfterAdd(xp, prevLevel, prevXpRest);
    playerXpText->setText(formatText("{0} / {1}", hub->getPlayerRestXPAfterAdd(xp, prevLevel, prevXpRest),
                                     hub->GetExperienceToLevel(level + 1)));
    currentLevelText->setText(std::to_string(level));
    nextLevelText->setText(std::to_string(level + 1));
    levelFillImage->setFillAmount(hub->getPlayerLevelProgressAfterAdd(xp, prevLevel, prevXpRest));
    // Must follow the fill amount, from which the indicator gets its place.
    placeIndicator();
}

void XpLevelProgressHandler::placeIndicator() const {
    // In the bar's own space, so that it also holds while the screen springs in.
    const Vec2 bar = levelFillImage->uiRect().size();
    // Measured from the bar's centre. A bar of 200 by 20 that is filled to 0.25, with an indicator
    // 40 high, gives x = 200 * (0.25 - 0.5) = -50 and y = 10 + 30 = 40.
    const Vec3 filledEnd{bar.x * (levelFillImage->fillAmount() - 0.5f),
                         bar.y / 2 + kIndicatorLift * progressIndicator->uiRect().height(), 0};
    progressIndicator->object().setPosition(levelFillImage->object().toWorld(filledEnd));
}

void XpLevelProgressHandler::signalLevelUp() {
    _visualLevel = GameData::Instance()->getPlayerLevel();
    // The flag is not cleared again, so the entrance runs once for this component, while the sound
    // plays on each signal.
    if (!std::exchange(scaleIn, true)) start(scaleInLevel());
    AudioManager::Instance()->playSound(SoundIds::SOUND_LEVEL_UP);
}

Routine XpLevelProgressHandler::scaleInLevel() {
    const Ref<SceneObject> number = currentLevelText->object();
    number->setActive(false);
    co_await realSeconds(0);
    number->setActive(true);
    tween(number).scaleFrom(kLevelEntranceScale).timing(kLevelEntrance);
    tween(number).fadeFrom(0).timing(kLevelEntrance);
    tween(number).moveFrom(number->position() + kLevelEntranceOffset).timing(kLevelEntrance);
}

void XpBarUpdater::describe(Type<XpBarUpdater>& type) {
    DESCRIBE_FIELDS(type, levelNumber, nextLevelText, progressImage);
}

void XpBarUpdater::onStart() {
    const Ref<GameData> hub = GameData::Instance();
    levelNumber->setText(std::to_string(hub->getPlayerLevel()));
    if (nextLevelText) {
        // The next level is the argument of the localized text, so a player at level 7 sees 8.
        nextLevelText->setText(formatText(Localizer::text("LEVEL_PREFIX"), hub->getPlayerLevel() + 1));
    }
    progressImage->setFillAmount(hub->getPlayerLevelProgress());
}

}  // namespace corvane
