#include "rewards/panels/level_up_reward_panel.h"

#include "engine/core/format.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/panels/reward_panel_handler.h"
#include "shell/audio/audio_manager.h"
#include "shell/localization/localizer.h"
#include "shell/remote_config/remote_config_manager.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/skill.h"
#include "skills/preview/skills_3d_preview.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

constexpr float kFollowUpDelay = 0.5f;
constexpr TweenTiming kRewardEntrance{.seconds = 0.8f, .ease = Ease::OutBack, .delay = 0.02f};

/// None when the level unlocks nothing, or the player has already bought it.
AssetRef<Skill> skillUnlockedAt(int level) {
    const Ref<GameData> hub = GameData::Instance();
    for (const auto& [id, skill] : hub->getSkills()->SkillsDictionary) {
        if (!skill->IsUnlockedByLevel || skill->LevelRequirement != level) continue;
        return Utils::isInArray(skill->Id, hub->GetBoughtSkillsIds()) ? nullptr : skill;
    }
    return {};
}

}  // namespace

void LevelUpRewardPanel::describe(Type<LevelUpRewardPanel>& type) {
    DESCRIBE_FIELDS(type, rewardPanel, CurrencyReward, CurrencyAmountText, GemsReward, RewardedCoinsAmounts,
                    RewardedCoinsLevelThresholds);
}

void LevelUpRewardPanel::onCreate() {
    auto amounts = RemoteConfigManager::GetNonNegativeResourceAttributeArray("Player", "RewardedCoinsAmounts",
                                                                             RewardedCoinsAmounts);
    auto thresholds = RemoteConfigManager::GetResourceAttributeArray("Player", "RewardedCoinsLevelThresholds",
                                                                     RewardedCoinsLevelThresholds);
    if (amounts.empty() || amounts.size() != thresholds.size()) return;
    RewardedCoinsAmounts = std::move(amounts);
    RewardedCoinsLevelThresholds = std::move(thresholds);
}

void LevelUpRewardPanel::Show() { rewardPanel->Show(*this); }

void LevelUpRewardPanel::Hide() {
    CurrencyReward->setActive(false);
    rewardPanel->Hide(*this);
}

int LevelUpRewardPanel::getRewardedLevel() { return GameData::Instance()->getPlayerLevelRewardGiven() + 1; }

int LevelUpRewardPanel::getCoinsAmount() const {
    std::size_t band = RewardedCoinsAmounts.size() - 1;
    while (band > 0 && RewardedCoinsLevelThresholds.at(band) > getRewardedLevel()) --band;
    return RewardedCoinsAmounts.at(band);
}

void LevelUpRewardPanel::onEnable() {
    const Ref<GameData> hub = GameData::Instance();
    if (hub->getPlayerLevel() < getRewardedLevel() || hub->DebugDisableLevelUpPopup) return Hide();

    rewardedSkill = skillUnlockedAt(getRewardedLevel());
    rewardPanel->FlagHeaderText->setText(Localizer::text("LEVEL_UP"));
    CurrencyReward->setActive(false);
    if (GemsReward) GemsReward->setActive(false);
    rewardPanel->baseOnEnable();
    rewardPanel->Delayed3DReward = {this, [this](float delay) { start(DelayedRewardCoroutine(delay)); }};
    rewardPanel->ContinueClickedAction = {this, &LevelUpRewardPanel::ContinueClicked};
    start(intro());
}

Routine LevelUpRewardPanel::intro() {
    const Ref<Text> number = rewardPanel->HeaderUpText;
    rewardPanel->scalePanelAndBg();
    co_await seconds(rewardPanel->ShowDelay);

    AudioManager::Instance()->playSound(SoundIds::SOUND_BOSS_RESULTS_PANEL_SHOW);
    number->object().setActive(true);
    number->setText(std::to_string(getRewardedLevel() - 1));
    rewardPanel->RankIcon->object().setActive(false);
    rewardPanel->InfoParent->setActive(true);
    co_await WaitUtils::General::WaitFor700Ms;

    AudioManager::Instance()->playSound(SoundIds::SOUND_BOSS_RESULTS_PANEL_STAR_2);
    number->setText(std::to_string(getRewardedLevel()));
    rewardPanel->visualScaleAndPunch(number->object());
    co_await WaitUtils::General::WaitFor500Ms;
    rewardPanel->visualMoveInfo();
    co_await rewardPanel->presentChest();
}

Routine LevelUpRewardPanel::DelayedRewardCoroutine(float delay) {
    co_await seconds(delay);
    revealReward();
    co_await rewardPanel->finishReveal(rewardedSkill);
}

void LevelUpRewardPanel::revealReward() {
    const Ref<SceneObject> reward = rewardedSkill ? rewardPanel->RewardParent : CurrencyReward;
    reward->setActive(true);
    if (rewardedSkill) {
        rewardPanel->skills3DPreview->SetSkill(rewardedSkill, false);
    } else {
        CurrencyAmountText->setText(formatText("x {0}", getCoinsAmount()));
    }
    tween(reward).scaleTo(1).timing(kRewardEntrance);
    rewardPanel->RewardParticles->object().setActive(true);
    rewardPanel->SetCorvaneSkillModel(static_cast<bool>(rewardedSkill), rewardedSkill);
}

void LevelUpRewardPanel::ContinueClicked() {
    const Ref<GameData> hub = GameData::Instance();
    const int level = getRewardedLevel();
    if (rewardedSkill) {
        hub->AddBoughtSkillId(rewardedSkill->Id);
    } else {
        hub->addCoins(getCoinsAmount(), "LevelUpReward");
    }
    hub->setPlayerLevelRewardGiven(level);
    hub->savePlayerData();
    Hide();

    if (level >= hub->getPlayerLevel()) return;
    rewardPanel->ShowDelay = kFollowUpDelay;
    Show();
}

}  // namespace corvane
