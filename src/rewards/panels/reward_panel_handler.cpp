/*
 * Stages the chest scene for a content component that decides what the chest holds. Show activates
 * both; the content then calls baseOnEnable for a fresh start, sets Delayed3DReward and runs the
 * entrance steps up to presentChest. The tap calls Delayed3DReward, and the content answers by
 * revealing its reward and awaiting finishReveal, which brings Continue. The resting poses read in
 * onCreate serve later showings, and the Android back button is held from baseOnEnable until
 * onDisable.
 */
#include "rewards/panels/reward_panel_handler.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/scene/layers.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/audio/audio_manager.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/skill.h"
#include "skills/preview/skills_3d_preview.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "state/wait_utils.h"
#include "ui/motion/sine_movement.h"

namespace corvane {
namespace {

constexpr float kPreviewScale = 220;
constexpr Vec3 kHeroAngles{-18, -180, 0};
constexpr float kBackgroundAlpha = 0.75f;
constexpr float kFadeSeconds = 0.75f;
constexpr float kPunch = 2.5f;
constexpr float kPunchSeconds = 0.25f;
constexpr TweenTiming kHeaderEntrance{.seconds = 0.45f, .ease = Ease::Spring};
constexpr TweenTiming kInfoMove{.seconds = 0.75f, .ease = Ease::OutCubic};
constexpr float kPauseAfterOpening = 0.25f;
constexpr Vec3 kOpenChestPlace{0, -320, 0};
constexpr Vec3 kChestExitPlace{0, -140, 0};
constexpr TweenTiming kChestExit{.seconds = 0.8f, .ease = Ease::InOutSine};
constexpr float kChestShrinkDelay = 0.02f;

bool isRobotSkill(const AssetRef<Skill>& skill) {
    const CorvaneSkills& skills = *GameData::Instance()->getSkills();
    return skill == skills.RobotSkillLight || skill == skills.RobotSkillStandard || skill == skills.RobotSkillHeavy;
}

}  // namespace

void RewardPanelHandler::describe(Type<RewardPanelHandler>& type) {
    DESCRIBE_FIELDS(type, Rewards, ContinueButton, TapToOpenButton, ChestParent, ExplosionParticles, RewardParticles,
                    Chest, InfoParent, Skills3DPrefab, RewardParent, RewardHeaderText, DescriptionText, FadeButton,
                    FadeBackground, HeaderUpText, RankIcon, FlagHeaderText, ChestOpeningSound, ShowDelay);
    DESCRIBE_METHODS(type, ContinueClicked);
}

void RewardPanelHandler::onCreate() {
    ExplosionParticles->setActive(false);
    RewardParticles->object().setActive(false);
    // The poses are read before any tween changes them. One axis is enough for the scale, because
    // resetPoses applies it to all three, which expects a chest scaled evenly.
    initialChestScale = Chest->object().localScale().x;
    initialChestPosition = Chest->object().localPosition();
    initialInfoPosition = InfoParent->localPosition();
    initialRewardPosition = Rewards->localPosition();

    skills3DPreview = instantiate(Skills3DPrefab, RewardParent);
    SceneObject& skills = skills3DPreview->object();
    Utils::SetLayer(skills, Layers::indexOf("UI"));
    skills.setLocalScale(Vec3::one() * kPreviewScale);
    skills.setLocalPosition({});
    ResetCorvaneModels();
}

void RewardPanelHandler::onDisable() {
    const Ref<GameData> hub = GameData::Instance();
    // Gives the back button back once, and only if baseOnEnable took it. The hub may already be
    // gone when the scene is torn down.
    if (std::exchange(holdsBackKey, false) && hub) hub->setAndroidBackButtonAction(_androidBackButtonPrevAction);
}

void RewardPanelHandler::Show(Component& content) {
    // The stage comes on before its content, whose onEnable may already work on the stage's parts,
    // as that of LevelUpRewardPanel does.
    object().setActive(true);
    content.object().setActive(true);
    ResetCorvaneModels();
}

void RewardPanelHandler::Hide(Component& content) {
    ResetCorvaneModels();
    object().setActive(false);
    content.object().setActive(false);
}

void RewardPanelHandler::baseOnEnable() {
    const Ref<GameData> hub = GameData::Instance();
    // The earlier action is read before the button is disabled, and only when it is not held yet.
    // A second call without onDisable between would otherwise save the disabled state as the one
    // to restore.
    if (!std::exchange(holdsBackKey, true)) _androidBackButtonPrevAction = hub->getAndroidBackButton();
    hub->disableAndroidBackButton();

    for (const Ref<SceneObject>& part : {ExplosionParticles, RewardParent, ChestParent, InfoParent})
        part->setActive(false);
    RewardParticles->object().setActive(false);
    ContinueButton->object().setActive(false);
    TapToOpenButton->object().setActive(false);
    setDescription(false, {});
    // The object stays active but the button takes no taps until
    // showContinueButtonAndEnableFadeButton, at the end of the reveal.
    FadeButton->setEnabled(false);
    FadeButton->object().setActive(true);
    resetPoses();

    // Without clearing, each showing would add another handler, and one tap in the second showing
    // would run ContinueClicked twice.
    ContinueButton->onClick.clear();
    ContinueButton->onClick.add({this, &RewardPanelHandler::ContinueClicked});
    TapToOpenButton->onClick.clear();
    TapToOpenButton->onClick.add({this, &RewardPanelHandler::TapToOpenClicked});
}

void RewardPanelHandler::resetPoses() {
    // The information starts at its parent's origin, and visualMoveInfo later takes it to its
    // resting place.
    InfoParent->setLocalPosition({});
    RewardParent->setLocalScale(Vec3::one());
    Rewards->setLocalPosition(initialRewardPosition);
    // Stopped before the pose is set, since an exit tween still running from the last showing
    // would go on shrinking and moving the chest.
    tween(Chest).stop();
    Chest->object().setLocalScale(Vec3::one() * initialChestScale);
    Chest->object().setLocalPosition(initialChestPosition);
    Chest->find<SineMovement>()->setEnabled(true);
    Chest->play("idle");
}

void RewardPanelHandler::scalePanelAndBg() {
    tween(this).stop();
    // Black starts fully transparent at once, without waiting for the tween's first step.
    updateFadeColor(0);
    tween(this).value(0, kBackgroundAlpha, {this, &RewardPanelHandler::updateFadeColor}).seconds(kFadeSeconds);
}

void RewardPanelHandler::updateFadeColor(float alpha) { FadeBackground->setColor(Color::black().withAlpha(alpha)); }

void RewardPanelHandler::visualScaleAndPunch(SceneObject& target) {
    // The target starts at 2.5 times and springs back to its size.
    tween(target).scaleFrom(kPunch).timing(kHeaderEntrance);
    tween(InfoParent).punchScale(Vec3::one() * kPunch).seconds(kPunchSeconds);
    ExplosionParticles->setActive(true);
}

void RewardPanelHandler::visualMoveInfo() { tween(InfoParent).moveTo(initialInfoPosition).local().timing(kInfoMove); }

void RewardPanelHandler::TapToOpenClicked() {
    // Gone at the first tap, so that a second one cannot start the opening again.
    TapToOpenButton->object().setActive(false);
    RewardHeaderText->object().setActive(false);
    Chest->play("open");
    // The swaying would work against the tween below, which moves the chest too. resetPoses turns
    // it on again.
    Chest->find<SineMovement>()->setEnabled(false);

    // A clip of 1.5 seconds gives 1.75. The content and the chest's move get the same delay, so
    // the reward appears as the chest arrives.
    const float delay = Chest->length("open") + kPauseAfterOpening;
    Delayed3DReward(delay);
    // Shrunk to nothing while the chest opens; the content must scale it up again, as revealReward
    // does for a skill.
    RewardParent->setLocalScale({});
    tween(Chest).moveTo(kOpenChestPlace).local().onlyY().seconds(delay).ease(Ease::OutBack);
    AudioManager::Instance()->playSound(ChestOpeningSound);
}

void RewardPanelHandler::SetCorvaneSkillModel(bool isSkillAwarded, const AssetRef<Skill>& skill) {
    ResetCorvaneModels();
    // The flag is tested first, so an empty skill may be passed along with false. A skill without
    // a class shows no hero.
    if (!isSkillAwarded || skill->LimitedToClass == EPlayerClassType::PLAYER_CLASS_UNASSIGNED) return;
    for (int i = 0; i < Skills3DPreview::kClasses; ++i) {
        const SkillCorvaneModel& model = skills3DPreview->CorvaneModels.at(i);
        // Done before the class test, so that the other heroes lose their turn as well.
        model.Animator->object().setLocalRotation({});
        if (model.Type != skill->LimitedToClass) continue;
        model.Animator->object().setActive(true);
        model.Animator->setTrigger(skill->Id);
        // Not every class has a robot. Where there is one, it shows for the three robot skills
        // alone.
        if (model.RobotObject) model.RobotObject->setActive(isRobotSkill(skill));
    }
    skills3DPreview->SetRobotMaterialsActive();
}

void RewardPanelHandler::ResetCorvaneModels() {
    // Lets the method be called before onCreate has made the preview.
    if (!skills3DPreview) return;
    int index = 0;
    for (const SkillCorvaneModel& model : skills3DPreview->CorvaneModels) {
        SceneObject& hero = model.Animator->object();
        hero.setActive(false);
        // Place and angles are set on the parent, which leaves the hero's own rotation to
        // SetCorvaneSkillModel.
        hero.parent()->setLocalPosition({});
        hero.parent()->setLocalEulerAngles(kHeroAngles);
        // The index advances with the loop, as the materials are looked up by position in
        // CorvaneModels.
        skills3DPreview->GetCorvaneModelSkinnedMeshRenderersMaterials(index++).front()->setColor(Color::white());
        if (model.RobotObject) model.RobotObject->setActive(false);
    }
}

void RewardPanelHandler::visualScaleAndMoveChest() {
    // Shrinking starts 0.02 seconds after the rise, which takes the chest from -320 to -140.
    tween(Chest).scaleTo(0).timing(kChestExit).delay(kChestShrinkDelay);
    tween(Chest).moveTo(kChestExitPlace).local().onlyY().timing(kChestExit);
}

void RewardPanelHandler::setDescription(bool isSkillAwarded, const AssetRef<Skill>& skill) {
    if (!isSkillAwarded) return setDescription(std::string(), std::string());
    setDescription(skill->GetName(), skill->GetDescription());
}

void RewardPanelHandler::setDescription(const std::string& heading, const std::string& description) {
    // An empty text hides its object, yet both texts are still set, so nothing old remains in
    // them.
    RewardHeaderText->object().setActive(!heading.empty());
    DescriptionText->object().setActive(!description.empty());
    RewardHeaderText->setText(heading);
    DescriptionText->setText(description);
}

// Drops items from the end until the rest fits, and counts those left out: five items with room
// for three give "A, B, C, … +2", and with room for none "+5". An empty list gives an empty
// string.
std::string RewardPanelHandler::listThatFits(const std::vector<std::string>& items) {
    const std::string shownBefore = DescriptionText->text();
    std::string list;
    for (std::size_t listed = items.size();; --listed) {
        list = join(std::vector(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(listed)), ", ");
        if (listed < items.size()) list += formatText(listed > 0 ? ", … +{0}" : "+{0}", items.size() - listed);
        DescriptionText->setText(list);
        // Zero ends the search even when the text does not fit; the unsigned counter would
        // otherwise wrap round.
        if (listed == 0 || DescriptionText->fitsItsRect()) break;
    }
    // The label served only for measuring. The caller shows the list later, through finishReveal.
    DescriptionText->setText(shownBefore);
    return list;
}

void RewardPanelHandler::showContinueButtonAndEnableFadeButton() {
    ContinueButton->object().setActive(true);
    FadeButton->setEnabled(true);
}

Routine RewardPanelHandler::presentChest() {
    co_await WaitUtils::General::WaitFor500Ms;
    // The chest stands alone for a moment before it can be tapped.
    ChestParent->setActive(true);
    co_await WaitUtils::General::WaitFor250Ms;
    TapToOpenButton->object().setActive(true);
}

Routine RewardPanelHandler::finishReveal(AssetRef<Skill> awardedSkill) {
    if (!awardedSkill) return finishReveal(std::string(), std::string());
    return finishReveal(awardedSkill->GetName(), awardedSkill->GetDescription());
}

// The strings are taken by value because the routine outlives the call: the text appears about 2
// seconds in, after the chest has had 0.8 seconds to leave, and Continue after about 3.
Routine RewardPanelHandler::finishReveal(std::string heading, std::string description) {
    co_await WaitUtils::General::WaitFor1200Ms;
    visualScaleAndMoveChest();
    co_await WaitUtils::General::WaitFor800Ms;
    setDescription(heading, description);
    co_await WaitUtils::General::WaitFor1000Ms;
    showContinueButtonAndEnableFadeButton();
}

}  // namespace corvane
