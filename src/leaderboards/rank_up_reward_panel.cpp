/*
 * Shows and pays rank rewards, one rank at a time. Enabling the object looks for an unpaid rank,
 * fetches its reward and starts the intro, which ends with the reward panel presenting the chest;
 * that panel holds callbacks for revealing the reward and for Continue. Continue pays, marks the
 * rank as paid and saves, and then the next rank follows at once or after the opened chest. The
 * rank in question is derived from the stored number of the last paid one, so it moves on as soon
 * as that is written.
 */
#include "leaderboards/rank_up_reward_panel.h"

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/data/resources.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/token_currency_chest.h"
#include "rewards/panels/reward_panel_handler.h"
#include "shell/audio/audio_manager.h"
#include "shell/crash_reports/crash_report_helper.h"
#include "shell/localization/localizer.h"
#include "skills/catalogue/skill.h"
#include "skills/preview/skills_3d_preview.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

constexpr float kFollowUpDelay = 0.5f;
constexpr TweenTiming kRewardEntrance{.seconds = 0.8f, .ease = Ease::OutBack, .delay = 0.02f};

/// The first of that class among the loaded objects, active or not.
template <class T>
Ref<T> findLoaded() {
    // Inactive objects must be searched too, since the panels looked for here stay inactive until
    // they are shown.
    for (const Ref<SceneObject>& root : Scenes::topLevelObjects()) {
        if (const Ref<T> found = root->findInChildren<T>(Search::InactiveToo)) return found;
    }
    return {};
}

void showRankBadge(Image& badge, int rank) {
    badge.sprite = Resources::load<Sprite>(GameData::Instance()->getPlayerRankIconPath(rank));
    badge.object().setActive(true);
}

}  // namespace

void RankUpRewardPanel::describe(Type<RankUpRewardPanel>& type) {
    DESCRIBE_FIELDS(type, rewardPanel, RankNameText, CoinsReward, GemsReward, CoinsAmountText, GemsAmountText);
    DESCRIBE_METHODS(type, ContinueClicked, Hide);
}

// With rewards given up to rank 4 this is 5, and it becomes 6 once 5 is marked as paid.
int RankUpRewardPanel::getRewardedRank() { return GameData::Instance()->getPlayerRankRewardGiven() + 1; }

void RankUpRewardPanel::Show() { rewardPanel->Show(*this); }

void RankUpRewardPanel::Hide() {
    CoinsReward->setActive(false);
    GemsReward->setActive(false);
    rewardPanel->Hide(*this);
}

void RankUpRewardPanel::onEnable() {
    const Ref<GameData> hub = GameData::Instance();
    // Checked on enabling, so it holds for every way of activating the object, not just for
    // `Show`.
    if (!hub->shouldShowRankUpPopup() || hub->DebugDisableRankUpPopup) return Hide();

    CrashReportHelper::SetKeyValue("PlayerRankedTo", getRewardedRank());
    // Kept for the whole showing: the reveal and the payment both read these two, so the reward
    // shown is the one paid.
    reward = hub->getPlayerRankReward(getRewardedRank());
    rewardedSkill = reward.getItem();
    rewardPanel->FlagHeaderText->setText(Localizer::text("RANK_UP"));
    RankNameText->object().setActive(false);
    CoinsReward->setActive(false);
    GemsReward->setActive(false);
    rewardPanel->baseOnEnable();
    // Assigned after `baseOnEnable`, so these two callbacks stand whatever that call sets.
    rewardPanel->Delayed3DReward = {this, [this](float delay) { start(revealAfter(delay)); }};
    rewardPanel->ContinueClickedAction = {this, &RankUpRewardPanel::ContinueClicked};
    start(intro());
}

/// The badge of the rank before turns into that of the new one.
Routine RankUpRewardPanel::intro() {
    const Ref<Image> badge = rewardPanel->RankIcon;
    rewardPanel->scalePanelAndBg();
    co_await seconds(rewardPanel->ShowDelay);

    playSound(SoundIds::SOUND_BOSS_RESULTS_PANEL_SHOW);
    rewardPanel->HeaderUpText->object().setActive(false);
    // For rank 5 the badge of 4 is shown first. The rank is worked out again after each wait, so
    // it must not be marked as paid while the intro runs.
    showRankBadge(*badge, getRewardedRank() - 1);
    rewardPanel->InfoParent->setActive(true);
    co_await WaitUtils::General::WaitFor700Ms;

    playSound(SoundIds::SOUND_BOSS_RESULTS_PANEL_STAR_3);
    showRankBadge(*badge, getRewardedRank());
    rewardPanel->visualScaleAndPunch(badge->object());
    RankNameText->setText(Localizer::text(GameData::Instance()->getPlayerRankName(getRewardedRank())));
    RankNameText->object().setActive(true);
    co_await WaitUtils::General::WaitFor500Ms;
    rewardPanel->visualMoveInfo();
    co_await rewardPanel->presentChest();
}

Routine RankUpRewardPanel::revealAfter(float delay) {
    co_await seconds(delay);
    revealReward();
    co_await rewardPanel->finishReveal(rewardedSkill);
}

/// A currency shows its card with the amount, an item its model; a chest is opened by Continue.
void RankUpRewardPanel::revealReward() {
    Ref<SceneObject> shown;
    // The item decides before the reward type does. A chest reward matches no branch and leaves
    // `shown` empty, so only the particles appear.
    if (rewardedSkill) {
        shown = rewardPanel->RewardParent;
        rewardPanel->skills3DPreview->SetSkill(rewardedSkill, false);
    } else if (reward.rewardType == CustomRewardType::COINS) {
        shown = CoinsReward;
        CoinsAmountText->setText(formatText("x {0}", reward.rewardAmount));
    } else if (reward.rewardType == CustomRewardType::GEMS) {
        shown = GemsReward;
        GemsAmountText->setText(formatText("x {0}", reward.rewardAmount));
    }
    if (shown) {
        // Shrunk to nothing before it is activated, so that it never appears at full size ahead of
        // the tween.
        shown->setLocalScale({});
        shown->setActive(true);
        tween(shown).scaleTo(1).timing(kRewardEntrance);
    }
    rewardPanel->RewardParticles->object().setActive(true);
    rewardPanel->SetCorvaneSkillModel(static_cast<bool>(rewardedSkill), rewardedSkill);
}

void RankUpRewardPanel::ContinueClicked() {
    const Ref<GameData> hub = GameData::Instance();
    // Paid before the rank is marked, and both go into the one save below. Leaving the game before
    // Continue keeps the rank unpaid, so it can be shown again.
    const bool opensChest = grantReward();
    hub->setPlayerRankRewardGiven(getRewardedRank());
    hub->savePlayerData();
    // Hidden before the next rank is shown, because that uses this same object and relies on
    // `onEnable` running anew.
    Hide();
    // The next rank waits for the chest.
    if (!opensChest) showNextRank();
}

void RankUpRewardPanel::showNextRank() {
    if (!GameData::Instance()->shouldShowRankUpPopup()) return;
    // A rank that follows another starts after half a second instead of the delay set before.
    rewardPanel->ShowDelay = kFollowUpDelay;
    Show();
}

bool RankUpRewardPanel::grantReward() {
    const Ref<GameData> hub = GameData::Instance();
    switch (reward.rewardType) {
        case CustomRewardType::COINS: hub->addCoins(reward.rewardAmount, "RankUpReward"); return false;
        case CustomRewardType::GEMS: hub->addGems(reward.rewardAmount, "RankUpReward"); return false;
        case CustomRewardType::SKILL:
        case CustomRewardType::WEAPON:
            if (rewardedSkill) hub->AddBoughtSkillId(rewardedSkill->Id);
            return false;
        case CustomRewardType::CHEST: break;
        default: return false;
    }
    const AssetRef<TokenCurrencyChest> chest = Resources::load<TokenCurrencyChest>(reward.getChestFilename());
    const Ref<ChestOpeningPanelHandler> chests = findLoaded<ChestOpeningPanelHandler>();
    // Returning false makes the caller go on to the next rank instead of waiting for the Continue
    // of a chest that never opened.
    if (!chest || !chests) {
        Debug::LogErrorFormat("The rank reward '{0}' cannot be opened", reward.rewardName);
        return false;
    }
    // Set up before the panel is activated, so that its enabling finds the chest and the flags in
    // place.
    chests->ChestsConfigs = {chest};
    chests->SendPurchaseAnalytics = false;
    chests->SkipDoubleChestButtonOnce = true;
    chests->canChangeScene = false;
    // By the time this button is pressed, `ContinueClicked` has marked the current rank as paid,
    // so the next one is looked up.
    chests->ContinueButtonAction = {this, &RankUpRewardPanel::showNextRank};
    chests->object().setActive(true);
    return true;
}

void RankUpRewardPanel::testRankUp(const std::string& text) {
    const std::optional<int> rank = parseInt(text);
    if (!rank) return;
    const Ref<GameData> hub = GameData::Instance();
    // For "5" this stores 4, which makes 5 the next rank to reward. Text that is no number changes
    // nothing.
    hub->setPlayerRankRewardGiven(*rank - 1);
    hub->addPlayerRankPoints(hub->getRankPointsToLevel(*rank));
    if (const Ref<RankUpRewardPanel> panel = findLoaded<RankUpRewardPanel>()) panel->Show();
}

}  // namespace corvane
