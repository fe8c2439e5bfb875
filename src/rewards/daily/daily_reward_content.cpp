/*
 * Stages a won skill on the shared reward panel and books it as owned when the player continues.
 * ShowCollectionReward stores the skill and asks the panel to show this content; onEnable then
 * hooks up the panel's two callbacks and starts the chest intro. The panel's delayed-reward
 * callback starts the coroutine that swaps the chest for the skill and later brings up the
 * Continue button. The skill must be stored before the object is enabled, because onEnable hides
 * the panel without one.
 */
#include "rewards/daily/daily_reward_content.h"

#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/panels/reward_panel_handler.h"
#include "skills/catalogue/skill.h"
#include "skills/preview/skills_3d_preview.h"
#include "state/game_data.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

constexpr TweenTiming kRewardEntrance{.seconds = 0.8f, .ease = Ease::OutBack, .delay = 0.02f};

}  // namespace

void DailyRewardContent::describe(Type<DailyRewardContent>& type) {
    DESCRIBE_FIELDS(type, rewardPanel, rewardDescriptionHeader);
    DESCRIBE_METHODS(type, ContinueClicked);
}

void DailyRewardContent::ShowCollectionReward(const AssetRef<Skill>& skill, const std::string& header) {
    if (!skill) return;
    SetReward(skill, header);
    rewardPanel->Show(*this);
}

void DailyRewardContent::SetReward(const AssetRef<Skill>& skill, const std::string& header) {
    rewardedSkill = skill;
    if (!rewardDescriptionHeader) return;
    rewardDescriptionHeader->setText(header);
    rewardDescriptionHeader->object().setActive(false);
}

void DailyRewardContent::onEnable() {
    if (!rewardedSkill) return rewardPanel->Hide(*this);
    // The stage is shared, so each enable assigns both callbacks anew in place of those of
    // whatever it showed before.
    rewardPanel->ContinueClickedAction = {this, &DailyRewardContent::ContinueClicked};
    rewardPanel->Delayed3DReward = {this, [this](float delay) { start(DelayedRewardCoroutine(delay)); }};
    rewardPanel->baseOnEnable();
    start(intro());
}

Routine DailyRewardContent::intro() {
    rewardPanel->ChestParent->setActive(true);
    co_await WaitUtils::General::WaitFor250Ms;
    rewardPanel->TapToOpenButton->object().setActive(true);
}

Routine DailyRewardContent::DelayedRewardCoroutine(float delay) {
    co_await seconds(delay);
    rewardPanel->HeaderUpText->object().setActive(false);
    rewardPanel->RankIcon->object().setActive(false);
    rewardPanel->InfoParent->setActive(false);
    const Ref<SceneObject> reward = rewardPanel->RewardParent;
    // Scaled to nothing before it is switched on, so that the skill is not seen at full size
    // before the tween grows it from 0 to 1.
    reward->setLocalScale({});
    reward->setActive(true);
    rewardPanel->skills3DPreview->SetSkill(rewardedSkill, false);
    tween(reward).scaleTo(1).local().timing(kRewardEntrance);
    rewardPanel->RewardParticles->object().setActive(true);
    rewardPanel->setDescription(true, rewardedSkill);
    rewardPanel->ChestParent->setActive(false);
    // The entrance takes 0.02 + 0.8 = 0.82 s, so it ends within this wait and the button appears
    // beside a skill at full size.
    co_await WaitUtils::General::WaitFor1000Ms;
    rewardPanel->showContinueButtonAndEnableFadeButton();
}

// Reads the stored skill without a check, relying on onEnable to hook it up only when there is
// one. The save comes before hiding, so ownership is stored by the time the panel closes.
void DailyRewardContent::ContinueClicked() {
    const Ref<GameData> hub = GameData::Instance();
    hub->AddBoughtSkillId(rewardedSkill->Id);
    hub->savePlayerData();
    Hide();
}

void DailyRewardContent::Hide() {
    if (rewardDescriptionHeader) rewardDescriptionHeader->object().setActive(false);
    rewardPanel->Hide(*this);
}

}  // namespace corvane
