/*
 * Plays the opening story as two independent chains. The texts follow one another through the
 * typewriter's completion action, while the ship's chain runs from ActivateRotation through
 * DeployBeacon to EndIntro. Only EndIntro, reached by the beacon or by a skip, sets fadeToBlack;
 * onUpdate then darkens the screen and starts the first mission. The texts do not hold up the
 * ending.
 */
#include "campaign/story/intro_ship_controller.h"

#include "campaign/story/two_tap_skip.h"
#include "campaign/text/typewriter.h"
#include "engine/animation/animation_player.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"

namespace corvane {
namespace {

// The localizer keys run from INTRO_TEXT_1 up to this number.
constexpr int kTextCount = 4;
constexpr float kNextTextDelay = 2.2f;
constexpr float kTextFadeSeconds = 6.25f;
constexpr float kTextRise = 75;
constexpr float kTextRiseSeconds = 5;
/// Degrees a second, against the axis.
constexpr float kCirclingRate = -2;
constexpr float kFirstLevelDelay = 2;

void sendEvent(std::string_view name) {
    AnalyticsManager::SendEvent(name, "event");
    AnalyticsManager::UpdateUserProperties();
}

}  // namespace

void IntroShipController::describe(Type<IntroShipController>& type) {
    DESCRIBE_FIELDS(type, ParentObj, speed, beaconEffect, beaconDelay, beaconSpeed, EndIntroDelay, Fader,
                    introTypewriter, skipIntroText, currentIntText);
    DESCRIBE_STATE(type, Rotate, BeaconEffect, fadeToBlack, transitionStarted, fade, TextCloned);
    DESCRIBE_METHODS(type, ActivateRotation, skipIntro);
}

void IntroShipController::onCreate() {
    skip = object().add<TwoTapSkip>();
    skip->hint = skipIntroText;
}

void IntroShipController::onStart() {
    skipIntroText->object().setActive(false);
    // The action is set before the first text is typed, so that its completion is not missed.
    introTypewriter->onCompletionEnded = {this, &IntroShipController::IntroTextCompleted};
    typeCurrentText();
}

void IntroShipController::typeCurrentText() {
    introTypewriter->setText(Localizer::text("INTRO_TEXT_" + std::to_string(currentIntText)));
}

void IntroShipController::IntroTextCompleted() {
    // Each text is handled once, however often its completion is reported. setNextText lowers the
    // flag when the next text begins.
    if (TextCloned) return;
    TextCloned = true;
    SceneObject& typed = introTypewriter->object();
    // The last text fades in place without a copy. The flag stays up, so nothing follows it.
    if (currentIntText >= kTextCount) {
        tween(typed).fadeTo(0).seconds(kTextFadeSeconds);
        return;
    }
    // The copy is taken while the text is still there, and its typewriter is switched off so that
    // it does not type on its own. The original is then free for the next text.
    const Ref<SceneObject> copy = instantiate(&typed, typed.parent());
    copy->find<Typewriter>()->setEnabled(false);
    AllIntroTexts.push_back(copy);
    introTypewriter->setText("");
    tween(copy).fadeTo(0).seconds(kTextFadeSeconds);
    // The new copy is already in the list, so it rises together with the older ones.
    MoveAllClonedTexts();
    callAfter(kNextTextDelay, &IntroShipController::setNextText);
}

void IntroShipController::MoveAllClonedTexts() {
    for (const Ref<SceneObject>& copy : AllIntroTexts) {
        if (!copy) continue;
        // The rise is measured from where the copy stands now. One that is 30 units into an
        // earlier rise of 75 is sent to 105 above its start, not to 150.
        const Vec2 at = copy->find<UiRect>()->anchoredPosition();
        tween(copy).moveTo(Vec3::fromXY(at + Vec2{0, kTextRise})).anchored().seconds(kTextRiseSeconds);
    }
}

void IntroShipController::setNextText() {
    if (++currentIntText > kTextCount) return;
    typeCurrentText();
    TextCloned = false;
}

void IntroShipController::ActivateRotation() {
    // The arrival animation is switched off so that the orbit alone moves the ship from here.
    if (const Ref<AnimationPlayer> arrival = find<AnimationPlayer>()) arrival->setEnabled(false);
    Rotate = true;
    start(DeployBeacon(beaconDelay));
}

Routine IntroShipController::DeployBeacon(float waitTime) {
    co_await seconds(waitTime);
    beacon = instantiate(beaconEffect, object().position());
    beacon->setActive(true);
    BeaconEffect = true;
    // With the default delays the fade begins 1.5 seconds after the circling starts: 1 before the
    // beacon and 0.5 after it.
    start(EndIntro(EndIntroDelay));
}

Routine IntroShipController::EndIntro(float waitTime) {
    co_await seconds(waitTime);
    fadeToBlack = true;
}

void IntroShipController::onUpdate() {
    const float step = Time::delta();
    if (Rotate) object().orbit(ParentObj->position(), speed, step * kCirclingRate);
    if (BeaconEffect && beacon) {
        beacon->setPosition(moveTowards(beacon->position(), ParentObj->position(), beaconSpeed * step));
    }
    if (!fadeToBlack) return;
    // The fade reaches 1 after one second, and the mission starts after two, so the change of
    // scene happens behind a black screen.
    fade += step;
    Fader->setColor(Color::black().withAlpha(fade));
    // This runs every frame of the fade, and both the beacon and a skip can set fadeToBlack; the
    // exchange starts the mission only once.
    if (!std::exchange(transitionStarted, true)) start(StartFirstLevel());
}

Routine IntroShipController::StartFirstLevel() {
    co_await seconds(kFirstLevelDelay);
    sendEvent("tutorial_startTutorial");
    GameData::Instance()->startFirstLevel();
}

void IntroShipController::skipIntro() {
    if (!skip->tap()) return;
    // Every skipping tap is counted; the mission still starts once.
    sendEvent("menu_skipScreen");
    // Going through EndIntro gives a skip the same fade and start as the full story.
    start(EndIntro(0));
}

}  // namespace corvane
