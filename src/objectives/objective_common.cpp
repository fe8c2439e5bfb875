#include "objectives/objective_common.h"

#include "campaign/text/ingame_text_handler.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "level/session/level_controller.h"
#include "shell/localization/localizer.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/classes/player_skills_data.h"
#include "state/config/color_config.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr float kRobotBoost = 1.2f;
constexpr float kCompleteTextSeconds = 2;
constexpr float kPulseScale = 2;
constexpr float kHideDelay = 1.5f;
constexpr float kRemovalDelay = 3;
constexpr TweenTiming kBarSpring{.seconds = 0.5f, .ease = Ease::Spring};

}  // namespace

float ObjectiveCommon::ObjectiveTimeRobotCompletionBoost(Vec3 objectivePosition, float sqrRadius) {
    const Ref<LevelController> level = LevelController::Instance();
    if (!level || !level->PlayerRobot) return 1;
    if (!_skillsData) _skillsData = level->player->find<PlayerSkillsData>();

    const bool canHelp = _skillsData && _skillsData->HaveSkill(GameData::Instance()->getSkills()->RobotSkillLight->Id);
    return canHelp && distanceSquared(level->PlayerRobot->position(), objectivePosition) <= sqrRadius ? kRobotBoost : 1;
}

float ObjectiveCommon::withFasterCompletion(float duration) {
    const Ref<GameData> hub = GameData::Instance();
    const Skill& passive = *hub->getSkills()->PassiveFasterObjectiveCompletion;
    if (!passive.IsUnlockedAndClassEquipped()) return duration;
    return duration * (1 - std::max(0.0f, hub->getSkillValue(passive.Id) / 100));
}

std::string ObjectiveCommon::enterPrompt(std::string_view key) {
    const Ref<GameData> hub = GameData::Instance();
    const bool isTutorialOver = hub->tutorialFirstGameplayCompleted() && hub->tutorialSecondGameplayCompleted();
    return Localizer::text(isTutorialOver ? key : "OBJECTIVE_ENTER_CIRCLE");
}

void ObjectiveCommon::showCompletion(Image& frame, Image& fill, Ref<IngameTextHandler> prompt) {
    if (prompt) prompt->showText(Localizer::text("OBJECTIVE_COMPLETE"), kCompleteTextSeconds);
    if (const ColorSpecs* completed = ColorConfig::getSpecs(ColorIds::COLOR_COMPLETED)) fill.setColor(completed->color);
    tween(&fill.object()).scaleFrom(kPulseScale).onlyY().timing(kBarSpring);
    start(hideProgress(&frame, prompt));
}

Routine ObjectiveCommon::hideProgress(Ref<Image> frame, Ref<IngameTextHandler> prompt) {
    co_await seconds(kHideDelay);
    tween(&frame->object()).scaleTo(0).onlyY().timing(kBarSpring);
    if (prompt) prompt->hideText();
}

Routine ObjectiveCommon::delayedDestroy(Ref<SceneObject> captured) {
    co_await seconds(kRemovalDelay);
    if (captured) captured->setActive(false);
}

}  // namespace corvane
