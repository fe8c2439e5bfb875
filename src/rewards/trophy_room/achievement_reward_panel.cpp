/*
 * Deals the cards of a claimed trophy and stages the skill that a trophy collection unlocks. Cards
 * on their own go straight to showCards, while a skill goes through SetReward to the shared stage,
 * with the claim parked in trophy until Continue. SetReward has to come before the stage is shown,
 * because onEnable decides from rewardedSkill whether there is anything to present. Taking the
 * claim out of trophy also empties it, so Hide and onDisable cannot both pay it. Two small
 * components at the end announce a weapon chest.
 */
#include "rewards/trophy_room/achievement_reward_panel.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "rewards/panels/cards_giving_panel_handler.h"
#include "rewards/panels/reward_panel_handler.h"
#include "rewards/trophies/trophy.h"
#include "shell/audio/audio_manager.h"
#include "shell/localization/localizer.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/skill.h"
#include "skills/preview/skills_3d_preview.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

// Limits how many skills the cards of one claim can be spread over.
constexpr int kMostCandidates = 4;
constexpr TweenTiming kRewardEntrance{.seconds = 0.8f, .ease = Ease::OutBack, .delay = 0.02f};

struct Candidate {
    AssetRef<Skill> skill;
    int room = 0;
    int cards = 0;
};

// Takes the first skills that fit, in the order of SkillsDictionary, so chance enters only later,
// in SetCardsForCardPanel. The list may come back empty, which turns a whole claim into gems.
std::vector<Candidate> cardCandidates() {
    std::vector<Candidate> candidates;
    for (const auto& [id, skill] : GameData::Instance()->getSkills()->SkillsDictionary) {
        if (skill->UpgradePrices != PriceListIds::LIST_PRICE_GALACTIC || skill->IsLocked() ||
            skill->AreAllTokensFound() || skill->IsMaxLevel())
            continue;
        // The cards of all its levels, whatever it holds already.
        candidates.push_back({skill, skill->GetAmountOfTokensNeededToMax()});
        if (std::ssize(candidates) == kMostCandidates) break;
    }
    return candidates;
}

/// What the stage still owes, granted without a panel.
void grant(const TrophyCards& cards) {
    const Ref<GameData> hub = GameData::Instance();
    for (const auto& [skill, amount] : cards.skills) hub->addTokens(skill->Id, amount);
    if (cards.gems > 0) hub->addGems(cards.gems, "TrophyReward");
    // One save after the additions covers tokens and gems together.
    hub->savePlayerData();
}

}  // namespace

void AchievementRewardPanel::describe(Type<AchievementRewardPanel>& type) {
    DESCRIBE_FIELDS(type, rewardPanel, cardsGivingPanel, rewardDescriptionHeader, CurrencyRewardSC, CurrencyRewardHC);
    DESCRIBE_METHODS(type, ContinueClicked, Hide);
    DESCRIBE_STATE(type, rewardedSkill, trophy);
}

// Draws the cards one at a time, each for a random candidate that still has room. A tier that pays
// 5, with a single candidate missing 2 tokens, gives 2 cards, then finds no candidate open and
// turns the other 3 into gems. Nothing is written to the profile here, and a second call may deal
// differently, so the result has to be handed on exactly once.
TrophyCards AchievementRewardPanel::SetCardsForCardPanel(const Trophy& claimed) {
    const TrophyTier& tier = *claimed.Tier;
    // A trophy that itself takes a number of trophies to unlock pays the tier's secret amount.
    int left = claimed.AmountOfTrophiesToUnlock != 0 ? tier.TokensRewardedSecret : tier.TokensRewarded;
    std::vector<Candidate> candidates = cardCandidates();

    std::vector<AssetRef<Skill>> order;
    for (; left > 0; --left) {
        // Rebuilt for each card, since the last one may have filled its skill. The pointers stay
        // valid because candidates neither grows nor moves while cards are drawn.
        std::vector<Candidate*> open;
        for (Candidate& candidate : candidates) {
            if (candidate.room > candidate.cards) open.push_back(&candidate);
        }
        if (open.empty()) break;
        Candidate& drawn = *Random::pick(open);
        // Only a skill's first card enters it here, so order has no duplicates and keeps the
        // sequence of first draws.
        if (drawn.cards++ == 0) order.push_back(drawn.skill);
    }

    // What the loop could not deal: zero when each card found a skill, the full amount when there
    // was no candidate.
    TrophyCards cards{.gems = left};
    for (const AssetRef<Skill>& skill : order) {
        cards.skills.emplace_back(skill, std::ranges::find(candidates, skill, &Candidate::skill)->cards);
    }
    return cards;
}

void AchievementRewardPanel::ShowTrophyReward(const AssetRef<Trophy>& claimed) {
    if (claimed) showCards(claimed);
}

void AchievementRewardPanel::showCards(const AssetRef<Trophy>& claimed) {
    // Dealt before the panel is tested, so both ways of paying use the same result.
    const TrophyCards cards = SetCardsForCardPanel(*claimed);
    if (!cardsGivingPanel) return grant(cards);
    // The panel puts each card into the profile as it takes it, and owes the gems until Continue.
    for (const auto& [skill, amount] : cards.skills) cardsGivingPanel->AddSkillCard(skill, amount);
    if (cards.gems > 0) cardsGivingPanel->AddGems(cards.gems);
    cardsGivingPanel->Show(claimed);
}

void AchievementRewardPanel::ShowCollectionReward(const AssetRef<Skill>& skill, const std::string& reasonOfTierReward) {
    if (!skill) return;
    SetReward(skill, reasonOfTierReward);
    rewardPanel->Show(*this);
}

void AchievementRewardPanel::ShowCollectionAndTrophyReward(const AssetRef<Skill>& skill,
                                                           const AssetRef<Trophy>& claimed,
                                                           const std::string& reasonOfTierReward) {
    // Stored before the stage opens, so that onDisable can pay the cards if the stage goes away
    // early.
    trophy = claimed;
    // Without a skill there is no stage to wait for. The exchange empties trophy, so a later
    // onDisable does not pay the same cards again.
    if (!skill) return ShowTrophyReward(std::exchange(trophy, {}));
    SetReward(skill, reasonOfTierReward);
    rewardPanel->Show(*this);
}

// An owned skill is stored as null, which makes onEnable close the stage instead of presenting it.
void AchievementRewardPanel::SetReward(const AssetRef<Skill>& skill, const std::string& reason) {
    const bool isOwned = Utils::isInArray(skill->Id, GameData::Instance()->GetBoughtSkillsIds());
    rewardedSkill = isOwned ? nullptr : skill;
    rewardDescriptionHeader->setText(reason);
    rewardDescriptionHeader->object().setActive(false);
}

void AchievementRewardPanel::onEnable() {
    // A skill that is owned already is not given again. A claim's cards that wait here are given as the panel goes.
    if (!rewardedSkill) return rewardPanel->Hide(*this);

    // The stage is shared, so its callbacks are pointed at this panel before its own enabling code
    // runs in baseOnEnable.
    rewardPanel->ContinueClickedAction = {this, &AchievementRewardPanel::ContinueClicked};
    rewardPanel->Delayed3DReward = {this, &AchievementRewardPanel::DelayedRewardCoroutine};
    rewardPanel->baseOnEnable();
    if (CurrencyRewardHC) CurrencyRewardHC->setActive(false);
    if (CurrencyRewardSC) CurrencyRewardSC->setActive(false);
    start(presentation());
}

// After Continue trophy is already empty and nothing happens here. The cards go through grant and
// not through the cards panel, and the instance is tested because grant needs a profile to write
// to.
void AchievementRewardPanel::onDisable() {
    // Left before Continue, as when the game closes or the scene goes: the claim's cards are owed.
    if (trophy && GameData::Instance()) grant(SetCardsForCardPanel(*std::exchange(trophy, {})));
}

// Sets the shared stage up for a chest, switching off the header, rank icon and info before the
// chest is presented. The skill itself appears in delayedShow3DReward, which the stage starts
// through Delayed3DReward.
Routine AchievementRewardPanel::presentation() {
    rewardPanel->scalePanelAndBg();
    rewardPanel->Rewards->find<UiRect>()->setAnchoredPosition({0, 0});
    co_await WaitUtils::General::WaitFor500Ms;
    playSound(SoundIds::SOUND_BOSS_RESULTS_PANEL_SHOW);
    rewardPanel->HeaderUpText->object().setActive(false);
    rewardPanel->RankIcon->object().setActive(false);
    rewardPanel->InfoParent->setActive(false);
    co_await rewardPanel->presentChest();
}

Routine AchievementRewardPanel::delayedShow3DReward(float delay) {
    co_await seconds(delay);
    // Tested again after the wait, because SetReward can replace or clear the skill while this
    // routine sleeps.
    if (!rewardedSkill) {
        rewardPanel->Hide(*this);
        co_return;
    }

    const Ref<SceneObject> reward = rewardPanel->RewardParent;
    reward->setActive(true);
    // Shown as unlocked, though it unlocks only with Continue.
    rewardPanel->skills3DPreview->SetSkill(rewardedSkill, true);
    tween(reward).scaleTo(1).local().timing(kRewardEntrance);
    rewardPanel->RewardParticles->object().setActive(true);
    rewardPanel->SetCorvaneSkillModel(true, rewardedSkill);
    co_await rewardPanel->finishReveal(rewardedSkill);
}

// Relies on rewardedSkill being set, which onEnable checks before it binds this method. The skill
// is saved before Hide, so it is in the profile by the time the claim's cards are dealt.
void AchievementRewardPanel::ContinueClicked() {
    const Ref<GameData> hub = GameData::Instance();
    hub->AddBoughtSkillId(rewardedSkill->Id);
    hub->savePlayerData();
    Hide();
}

void AchievementRewardPanel::Hide() {
    // The waiting cards are passed on before the stage goes, and trophy is emptied first, so
    // onDisable has nothing left to grant.
    if (const AssetRef<Trophy> claimed = std::exchange(trophy, {})) showCards(claimed);
    rewardDescriptionHeader->object().setActive(false);
    rewardPanel->Hide(*this);
}

void AchievementRewardPanel::testAchievementUnlock(const std::string&) {
    for (const Ref<SceneObject>& root : Scenes::topLevelObjects()) {
        // Inactive objects are searched too, since the panel's object is off while at rest. The
        // first panel found is used.
        const Ref<AchievementRewardPanel> panel = root->findInChildren<AchievementRewardPanel>(Search::InactiveToo);
        if (!panel) continue;
        panel->SetReward(GameData::Instance()->getSkills()->Shotgun, "3 BRONZE BADGES");
        panel->rewardPanel->Show(*panel);
        return;
    }
}

void UltraBossRewardsPanelHandler::describe(Type<UltraBossRewardsPanelHandler>& type) {
    DESCRIBE_FIELDS(type, WeaponChest3DPanel, ChestReward);
}

void UltraBossRewardsPanelHandler::onEnable() {
    // The text is set before the object comes on, so it does not appear with an earlier line.
    ChestReward->SetRewardText(Localizer::text("WEAPON_CHEST"));
    ChestReward->object().setActive(true);
    WeaponChest3DPanel->setActive(true);
}

void UltraBossRewardsPanelHandler::onDisable() {
    if (WeaponChest3DPanel) WeaponChest3DPanel->setActive(false);
}

void UltraBossRewardsPanelReward::describe(Type<UltraBossRewardsPanelReward>& type) {
    DESCRIBE_FIELDS(type, RewardText);
}

void UltraBossRewardsPanelReward::SetRewardText(const std::string& text) { RewardText->setText(text); }

}  // namespace corvane
