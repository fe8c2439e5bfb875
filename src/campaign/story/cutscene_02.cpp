/*
 * Runs a story scene whose animation events call in for actor moves and sounds, while the story
 * texts advance on their own timer. onStart takes over the mission's pause button, camera rig, fog
 * and boss, and TheEnd hands them back. Both step 8 and a skip lead to TheEnd, which finally tells
 * the CutsceneController to start the game. Whatever onStart hides must therefore be restored
 * there, or it stays hidden in the fight.
 */
#include "campaign/story/cutscene_02.h"

#include "campaign/story/cutscene_controller.h"
#include "campaign/story/two_tap_skip.h"
#include "campaign/text/typewriter.h"
#include "combat/camera/camera_follow.h"
#include "enemies/boss/boss_enemy_handler.h"
#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "level/map/ambience.h"
#include "level/session/level_controller.h"
#include "shell/audio/audio_manager.h"
#include "shell/localization/localizer.h"

namespace corvane {
namespace {

/// The hero is shown for a moment at the start, so that he is set up by the time the pod brings him.
constexpr float DELAY_TIME_BEFORE_CUTSCENE_START = 0.05f;
constexpr int kStoryTexts = 3;
// Seconds a finished text stays before the next one replaces it.
constexpr float kNextTextDelay = 2.2f;

/// What each sound event of the scene's animations plays, in order.
const std::vector<SoundIds>& soundsOf(std::string_view event) {
    using enum SoundIds;
    // Keys are matched letter for letter, so they must keep the spelling that the animation events
    // send. A row may hold several sounds, all started together.
    static const std::vector<std::pair<std::string_view, std::vector<SoundIds>>> kSounds{
        {"Laughter", {SOUND_ULTRA_BOSS_INTRO_LAUGHTER}},
        {"Mortar_Blowup", {SOUND_EXPLOSION, SOUND_ULTRA_BOSS_SINGLETOMULTI_BLOWUP}},
        {"Laser_Shot", {SOUND_PLAYER_LASER_GUN}},
        {"Landing_Blowup", {SOUND_BOSS_MECHANICAL_BLOWUP}},
        {"Main_Impact", {SOUND_ULTRA_BOSS_INTRO_IMPACT}},
        {"Lab_Background", {SOUND_ULTRA_BOSS_INTRO_LAB_BACKGROUND}},
        {"Footstep", {SOUND_ULTRA_BOSS_MOVEMENT}},
        {"Typerwriter", {SOUND_ULTRA_BOSS_INTRO_TYPER}},
        {"Alarm", {SOUND_ULTRA_BOSS_INTRO_ALARM}},
        {"Barrel_Blowup", {SOUND_ULTRA_BOSS_SINGLETOMULTI_BLOWUP}},
        {"Building_Blowup", {SOUND_EXPLOSION, SOUND_ULTRA_BOSS_SINGLETOMULTI_BLOWUP}},
        {"Mortar_Shot", {SOUND_ULTRA_BOSS_MORTAR_SHOT}},
        {"Rumble", {SOUND_ULTRA_BOSS_INTRO_RUMBLE}}};
    // It is static because the function returns a reference, which has to outlive the call. An
    // unknown event gets this empty list and plays nothing.
    static const std::vector<SoundIds> kNone;
    const auto found = std::ranges::find(kSounds, event, [](const auto& row) { return row.first; });
    return found == kSounds.end() ? kNone : found->second;
}

std::string storyText(int number) { return Localizer::text("DERIZI_INTRO_TEXT_" + std::to_string(number)); }

}  // namespace

void Cutscene02::describe(Type<Cutscene02>& type) {
    DESCRIBE_FIELDS(type, CutsceneActors, IntroTypewriter, SkipIntroText, SceneOrigin);
    DESCRIBE_STATE(type, isInitialiationDone, currentIntText);
    DESCRIBE_METHODS(type, ActionOfNewStep, SoundEventToTrigger, SkipIntro);
}

void Cutscene02::onCreate() {
    // The skip is added before onStart, and shares the label that onStart then hides until the
    // first tap.
    skip = object().add<TwoTapSkip>();
    skip->hint = SkipIntroText;
}

void Cutscene02::onStart() {
    cutsceneStartTime = Time::now();
    object().setPosition(SceneOrigin);

    // Kept for TheEnd, since the button is hidden from here on. A scene without one is accepted,
    // so both uses test for null.
    pauseButton = SceneObject::findByName("PauseButton");
    if (pauseButton) pauseButton->setActive(false);

    hero = LevelController::Instance()->player;
    hero->setActive(true);
    // From here the fog follows the set instead of the hero; TheEnd turns it back.
    lookAtSet(true);
    CutsceneController::Instance()->cameraScript->object().setActive(false);
    CutsceneActors.at(0)->object().setActive(false);
    // A mission without a boss leaves gameplayBoss null, and TheEnd then has nothing to bring
    // back.
    if (const Ref<BossEnemyHandler> boss = findAny<BossEnemyHandler>()) {
        gameplayBoss = &boss->object();
        gameplayBoss->setActive(false);
    }

    IntroTypewriter->setText(storyText(currentIntText));
    // Each finished text books the next one, which makes the texts a chain: text 1 ends,
    // SetNextText types text 2 after 2.2 seconds, and so on.
    IntroTypewriter->onCompletionEnded = {this, [this] { callAfter(kNextTextDelay, &Cutscene02::SetNextText); }};

    SkipIntroText->object().setActive(false);
}

void Cutscene02::onUpdate() {
    // The hero is hidden once, at the first update more than 0.05 seconds after the start; the
    // flag keeps later updates from hiding him again.
    if (isInitialiationDone || Time::now() <= cutsceneStartTime + DELAY_TIME_BEFORE_CUTSCENE_START) return;
    hero->setActive(false);
    isInitialiationDone = true;
}

void Cutscene02::SetNextText() {
    ++currentIntText;
    // After text 3 the count becomes 4, which has no story text, so the typewriter is cleared.
    IntroTypewriter->setText(currentIntText <= kStoryTexts ? storyText(currentIntText) : "");
}

void Cutscene02::ActionOfNewStep(int nrOfEvent) {
    switch (nrOfEvent) {
        case 1:
            // The actors list must hold at least three entries, since at() throws for a missing
            // index.
            for (const int victim : {1, 2}) CutsceneActors.at(victim)->setBool("Death", true);
            return;
        case 2: return CutsceneActors.at(0)->setTrigger("VICTORY");
        // The turn is a state and not a trigger: it is switched on here and lasts until step 4
        // switches it off.
        case 3: return CutsceneActors.at(0)->setBool("RotateRight", true);
        case 4: return CutsceneActors.at(0)->setBool("RotateRight", false);
        case 5: return CutsceneActors.at(0)->setTrigger("EYE_SHOOT");
        case 6: return CutsceneActors.at(0)->setTrigger("MORTAR_SHOOT");
        case 7: return CutsceneActors.at(0)->setBool("WalkForward", true);
        case 8: return TheEnd();
        default: return;
    }
}

void Cutscene02::SoundEventToTrigger(const std::string& EventName) {
    for (const SoundIds sound : soundsOf(EventName)) playSound(sound);
}

void Cutscene02::SkipIntro() {
    // Taps that only arm the skip return false and leave the scene running.
    if (skip->tap()) start(EndIntro(0));
}

Routine Cutscene02::EndIntro(float waitTime) {
    co_await seconds(waitTime);
    TheEnd();
}

void Cutscene02::lookAtSet(bool onSet) {
    // The fog clears only around what it follows, and the set stands far from the hero.
    if (const Ref<FogShaderHelper> fog = findAny<FogShaderHelper>()) fog->player = onSet ? &object() : hero;
}

void Cutscene02::TheEnd() {
    lookAtSet(false);
    CutsceneController& controller = *CutsceneController::Instance();
    controller.cameraScript->object().setActive(true);
    if (pauseButton) pauseButton->setActive(true);
    if (gameplayBoss) gameplayBoss->setActive(true);
    // The scene goes inactive before the game starts, so that its actors are out of sight when the
    // controller brings the HUD back.
    object().setActive(false);
    controller.startGame();
}

}  // namespace corvane
