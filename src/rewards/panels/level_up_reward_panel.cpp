/*
 * Works out what the waiting levels pay, presents it on the shared reward stage and books it on
 * Continue. Show activates the object, and onEnable makes the real start: it gathers the round,
 * resets the stage, leaves it two callbacks and starts intro. The chest tap leads through
 * DelayedRewardCoroutine to revealReward. ContinueClicked pays, moves the given level on and calls
 * Show again while levels wait. The round gathered by gatherRewards must stay unchanged until
 * ContinueClicked has booked it.
 */
#include "rewards/panels/level_up_reward_panel.h"

#include <climits>
#include <map>
#include <set>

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
/// Each showing takes some six seconds and two taps: up to this many waiting levels are shown one by one, and more
/// on one showing.
constexpr int kLevelsShownOneByOne = 5;

/// The first skill in the catalogue that each level unlocks.
std::map<int, AssetRef<Skill>> skillOfEachLevel() {
    std::map<int, AssetRef<Skill>> found;
    for (const auto& [id, skill] : GameData::Instance()->getSkills()->SkillsDictionary) {
        // try_emplace keeps the first entry for a level and ignores later ones. The map sorts by
        // level, which gives rewardedSkills its order.
        if (skill->IsUnlockedByLevel) found.try_emplace(skill->LevelRequirement, skill);
    }
    return found;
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
    // The two lists are taken over together or not at all, since coinsAt uses one index for both
    // and needs at least one amount. Otherwise the component's own values stay.
    if (amounts.empty() || amounts.size() != thresholds.size()) return;
    RewardedCoinsAmounts = std::move(amounts);
    RewardedCoinsLevelThresholds = std::move(thresholds);
}

void LevelUpRewardPanel::Show() { rewardPanel->Show(*this); }

void LevelUpRewardPanel::Hide() {
    CurrencyReward->setActive(false);
    rewardPanel->Hide(*this);
}

// The lowest unpaid level. ContinueClicked moves it on, so gatherRewards and intro see the same
// value within a round.
int LevelUpRewardPanel::getRewardedLevel() { return GameData::Instance()->getPlayerLevelRewardGiven() + 1; }

int LevelUpRewardPanel::getCoinsAmount() const { return coinsAt(getRewardedLevel()); }

// Walks down from the highest band to one whose threshold the level has reached. With thresholds
// 1, 10 and 20 and amounts 50, 100 and 200, level 15 passes over 20 and stops at 10, for 100
// coins. A level below every threshold gets the first amount. The thresholds are expected in
// ascending order.
int LevelUpRewardPanel::coinsAt(int level) const {
    std::size_t band = RewardedCoinsAmounts.size() - 1;
    while (band > 0 && RewardedCoinsLevelThresholds.at(band) > level) --band;
    return RewardedCoinsAmounts.at(band);
}

void LevelUpRewardPanel::gatherRewards(int lastLevel) {
    const Ref<GameData> hub = GameData::Instance();
    const int first = getRewardedLevel();
    lastRewardedLevel = lastLevel;
    rewardedSkills.clear();
    // Kept in step with rewardedSkills, to count below how many levels of a band pay a skill
    // instead of coins.
    std::vector<int> skillLevels;
    // A level whose skill the player has bought already pays coins.
    for (const auto& [level, skill] : skillOfEachLevel()) {
        if (level < first || level > lastLevel || Utils::isInArray(skill->Id, hub->GetBoughtSkillsIds())) continue;
        rewardedSkills.push_back(skill);
        skillLevels.push_back(level);
    }
    if (first == lastLevel) {
        // A single level pays its skill or else its coins, never both.
        rewardedCoins = rewardedSkills.empty() ? coinsAt(first) : 0;
        return;
    }

    // As on a showing of its own, a level pays its coins only while the balance can hold them beside those of the
    // levels before. The amount changes only at a threshold, so the levels from one to the next are counted at once.
    std::set<int> bandStarts{first};
    for (const int threshold : RewardedCoinsLevelThresholds) {
        // With levels 8 to 25 due and thresholds 1, 10 and 20, the starts are 8, 10 and 20, for
        // the runs 8 to 9, 10 to 19 and 20 to 25. The set sorts them and drops duplicates.
        if (threshold > first && threshold <= lastLevel) bandStarts.insert(threshold);
    }
    // Computed in 64 bits, because a negative balance would overflow an int here. The cap keeps
    // the sum of the payments within INT_MAX, on which the cast at the end relies.
    std::int64_t room = std::min<std::int64_t>(std::int64_t{INT_MAX} - hub->getCoins(), INT_MAX);
    std::int64_t coins = 0;
    for (auto start = bandStarts.begin(); start != bandStarts.end(); ++start) {
        const std::int64_t end = std::next(start) == bandStarts.end() ? lastLevel : *std::next(start) - 1;
        const auto skillsInBand =
            std::ranges::count_if(skillLevels, [&](int level) { return level >= *start && level <= end; });
        // Both ends count: levels 10 to 19 with two skills leave 19 - 10 + 1 - 2 = 8 that pay
        // coins.
        const std::int64_t levels = end - *start + 1 - skillsInBand;
        const std::int64_t amount = std::max(coinsAt(*start), 0);
        // Pays whole levels only. With 8 levels at 100 and room for 250, two are paid, 200 in all,
        // and 50 stays for a later run. The zero test also guards the division.
        const std::int64_t paid = amount == 0 ? 0 : std::min(levels, room / amount) * amount;
        coins += paid;
        room -= paid;
    }
    rewardedCoins = static_cast<int>(coins);
}

void LevelUpRewardPanel::onEnable() {
    const Ref<GameData> hub = GameData::Instance();
    // Hiding here leaves the levels unpaid, since it is ContinueClicked that records them.
    if (hub->getPlayerLevel() < getRewardedLevel() || hub->DebugDisableLevelUpPopup) return Hide();

    const int waiting = hub->getPlayerLevel() - hub->getPlayerLevelRewardGiven();
    // At player level 9 with 4 given, 5 levels wait and level 5 is paid alone. At player level 10,
    // 6 wait and levels 5 to 10 go into one round.
    gatherRewards(waiting > kLevelsShownOneByOne ? hub->getPlayerLevel() : getRewardedLevel());
    rewardPanel->FlagHeaderText->setText(Localizer::text("LEVEL_UP"));
    CurrencyReward->setActive(false);
    if (GemsReward) GemsReward->setActive(false);
    rewardPanel->baseOnEnable();
    // Called by TapToOpenClicked with the time that the chest takes to open.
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
    // Shows the last paid level first and later the last one of this round: 4 then 5 for a single
    // level, 4 then 10 for a round of six.
    number->setText(std::to_string(getRewardedLevel() - 1));
    rewardPanel->RankIcon->object().setActive(false);
    rewardPanel->InfoParent->setActive(true);
    co_await WaitUtils::General::WaitFor700Ms;

    AudioManager::Instance()->playSound(SoundIds::SOUND_BOSS_RESULTS_PANEL_STAR_2);
    number->setText(std::to_string(lastRewardedLevel));
    rewardPanel->visualScaleAndPunch(number->object());
    co_await WaitUtils::General::WaitFor500Ms;
    rewardPanel->visualMoveInfo();
    co_await rewardPanel->presentChest();
}

Routine LevelUpRewardPanel::DelayedRewardCoroutine(float delay) {
    co_await seconds(delay);
    revealReward();
    // A lone skill gets its name and description. With coins alone the list of names is empty, so
    // both texts stay hidden.
    if (rewardedSkills.size() == 1 && rewardedCoins == 0) {
        co_await rewardPanel->finishReveal(rewardedSkills.front());
    } else {
        // Beside coins, or several, the skills are named together.
        std::vector<std::string> names;
        for (const AssetRef<Skill>& skill : rewardedSkills) names.push_back(skill->GetName());
        co_await rewardPanel->finishReveal(std::string(), rewardPanel->listThatFits(names));
    }
}

/// The coins when there are any, or else the one skill in the round, or the last of several.
void LevelUpRewardPanel::revealReward() {
    // A round without skills counts as coins even when the amount is zero, and then shows "x 0".
    // This also ensures that back() below has a skill to return.
    const bool showsCoins = rewardedCoins > 0 || rewardedSkills.empty();
    const Ref<SceneObject> reward = showsCoins ? CurrencyReward : rewardPanel->RewardParent;
    reward->setActive(true);
    if (showsCoins) {
        CurrencyAmountText->setText(formatText("x {0}", rewardedCoins));
    } else {
        rewardPanel->skills3DPreview->SetSkill(rewardedSkills.back(), false);
    }
    tween(reward).scaleTo(1).timing(kRewardEntrance);
    rewardPanel->RewardParticles->object().setActive(true);
    const AssetRef<Skill> shownSkill = showsCoins ? AssetRef<Skill>() : rewardedSkills.back();
    rewardPanel->SetCorvaneSkillModel(static_cast<bool>(shownSkill), shownSkill);
}

void LevelUpRewardPanel::ContinueClicked() {
    const Ref<GameData> hub = GameData::Instance();
    for (const AssetRef<Skill>& skill : rewardedSkills) hub->AddBoughtSkillId(skill->Id);
    if (rewardedCoins > 0 || rewardedSkills.empty()) hub->addCoins(rewardedCoins, "LevelUpReward");
    // Must come before Show, whose gathering starts at the level after this one.
    hub->setPlayerLevelRewardGiven(lastRewardedLevel);
    hub->savePlayerData();
    // Hidden first, so that Show enables the object anew: onEnable is what gathers the next round.
    Hide();

    if (lastRewardedLevel >= hub->getPlayerLevel()) return;
    rewardPanel->ShowDelay = kFollowUpDelay;
    Show();
}

}  // namespace corvane
