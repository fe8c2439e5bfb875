/*
 * Supplies the shared workings of objectives in a circle: finding their parts, reckoning work time
 * and showing the end. Work time is the frame's time multiplied by a robot's help, whose range is
 * the circle's radius as onCreate measured it, so that must run first. The ending uses routines
 * that wait, then fold the bar and hide the text, or switch an object off.
 */
#include "objectives/objective_common.h"

#include "campaign/text/ingame_text_handler.h"
#include "enemies/enemy_spawner.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/image.h"
#include "level/session/level_controller.h"
#include "objectives/endings.h"
#include "objectives/objective_circle.h"
#include "shell/localization/localizer.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/classes/player_skills_data.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr float kRobotBoost = 1.2f;
constexpr float kLoopFadePerSecond = 0.3f;
constexpr float kRemovalDelay = 3;

}  // namespace

void ObjectiveCommon::onCreate() {
    _spawner = find<EnemySpawner>();
    sendWaves(false);
    _ingameText = findInChildren<IngameTextHandler>();
    // The search takes in inactive children, as the circle may already be switched off. The
    // children must include one.
    _objectiveCircle = findInChildren<ObjectiveCircle>(Search::InactiveToo);
    _objectiveCircle->object().setActive(false);
    sqrRadius = square(_objectiveCircle->Radius);
}

void ObjectiveCommon::sendWaves(bool on) {
    if (_spawner) _spawner->setActive(on);
}

void ObjectiveCommon::fadeIn(Ref<SoundSource> loop, float elapsed) {
    if (!loop) return;
    // A stopped loop is only started by this call; its volume moves from the next one on. At 0.3
    // per second, silence to full takes about 3.3 seconds.
    if (!loop->isPlaying()) return loop->play();
    loop->volume = moveTowards(loop->volume, 1, kLoopFadePerSecond * elapsed);
}

void ObjectiveCommon::fadeOut(Ref<SoundSource> loop) {
    if (!loop) return;
    loop->volume = moveTowards(loop->volume, 0, kLoopFadePerSecond * Time::delta());
    // The loop is left at volume 0, so a later fadeIn swells from silence.
    if (loop->volume == 0) loop->stop();
}

float ObjectiveCommon::workThisFrame() {
    // With a robot helping, a frame of 0.02 seconds counts as 0.024.
    return Time::delta() * ObjectiveTimeRobotCompletionBoost(object().position(), sqrRadius);
}

float ObjectiveCommon::ObjectiveTimeRobotCompletionBoost(Vec3 objectivePosition, float squaredRadius) {
    const Ref<LevelController> level = LevelController::Instance();
    if (!level || !level->PlayerRobot) return 1;
    // Kept once found; while there is none, the next call looks again.
    if (!_skillsData) _skillsData = level->player->find<PlayerSkillsData>();

    const bool canHelp = _skillsData && _skillsData->HaveSkill(skillCatalogue().RobotSkillLight->Id);
    return canHelp && distanceSquared(level->PlayerRobot->position(), objectivePosition) <= squaredRadius ? kRobotBoost
                                                                                                          : 1;
}

float ObjectiveCommon::withFasterCompletion(float duration) {
    const Ref<GameData> hub = GameData::Instance();
    const Skill& passive = *hub->getSkills()->PassiveFasterObjectiveCompletion;
    if (!passive.IsUnlockedAndClassEquipped()) return duration;
    // The skill's value is a percentage: 20 turns 10 seconds into 8. A negative value counts as 0,
    // so the passive cannot lengthen the work.
    return duration * (1 - std::max(0.0f, hub->getSkillValue(passive.Id) / 100));
}

std::string ObjectiveCommon::enterPrompt(std::string_view key) {
    const Ref<GameData> hub = GameData::Instance();
    const bool isTutorialOver = hub->tutorialFirstGameplayCompleted() && hub->tutorialSecondGameplayCompleted();
    return Localizer::text(isTutorialOver ? key : "OBJECTIVE_ENTER_CIRCLE");
}

void ObjectiveCommon::say(std::string_view key, float duration) {
    if (_ingameText) _ingameText->showText(Localizer::text(key), duration);
}

void ObjectiveCommon::showCompletion(Image& frame, Image& fill) {
    say("OBJECTIVE_COMPLETE", kVerdictSeconds);
    colorAsCompleted(fill);
    pulseBar(fill.object());
    start(hideProgress(&frame));
}

Routine ObjectiveCommon::hideProgress(Ref<Image> frame) {
    co_await seconds(kBarHideDelay);
    foldBar(frame->object());
    // Hides whatever text is up by then, even if it has replaced the completion text.
    if (_ingameText) _ingameText->hideText();
}

void ObjectiveCommon::playEnding(const SceneObject& captured) {
    for (const Ref<Animator>& animator : captured.findAllInChildren<Animator>()) animator->setBool("isCompleted", true);
}

Routine ObjectiveCommon::delayedDestroy(Ref<SceneObject> captured) {
    co_await seconds(kRemovalDelay);
    setActiveIfAny(captured, false);
}

}  // namespace corvane
