/*
 * Runs the popup that upgrades one skill, for coins or with the help of a rewarded video. Choosing
 * a skill and finishing an upgrade both lead to refresh, which redraws everything from the game
 * data. A watched video either cuts the price or upgrades for free, depending on a remote
 * threshold level that refresh reads. A cut price is kept per skill in the game data until the
 * next upgrade uses it up, so it outlives the popup being closed.
 */
#include "skills/menu/skill_upgrade_popup.h"

#include <algorithm>
#include <optional>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "rewards/panels/level_up_reward_panel.h"
#include "rewards/panels/reward_panel_handler.h"
#include "rewards/xp/xp_to_topbar_transport_handler.h"
#include "shell/analytics/analytics_event_builder.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/localization/localizer.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shop/ads/advertisement_manager.h"
#include "skills/cards/skill_card_handler.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/price_list_config.h"
#include "skills/catalogue/skill.h"
#include "skills/menu/skill_upgrade_stats_handler.h"
#include "skills/menu/skills_panel_handler.h"
#include "state/game_data.h"
#include "ui/buttons/delayed_button.h"
#include "ui/buttons/disableable_button.h"
#include "ui/menu/top_bar/top_bar_handler.h"

namespace corvane {
namespace {

constexpr std::string_view kAdsResource = "AdsRewardedVideos";
constexpr int kMaxPercentageDrop = 100;
constexpr float kPriceStepSeconds = 0.1f;
constexpr float kPriceDropSeconds = 1;
constexpr float kFireworksDepth = -150;
constexpr float kLevelUpRewardDelay = 2.5f;
constexpr std::string_view kFireworks = "Effects/Particles/VFX_UI_Fireworks";

// The result completes the names of remote config attributes, so these words must match the keys
// there. An id outside the cases gives an empty suffix.
std::string_view raritySuffix(PriceListIds id) {
    switch (id) {
        case PriceListIds::LIST_PRICE_COMMON: return "COMMON";
        case PriceListIds::LIST_PRICE_RARE: return "RARE";
        case PriceListIds::LIST_PRICE_EPIC: return "EPIC";
        case PriceListIds::LIST_PRICE_GALACTIC: return "GALACTIC";
    }
    return "";
}

/// Keeps a looping sound on while it lives, so that a countdown that is cut short does not leave it playing.
class LoopingSound {
public:
    explicit LoopingSound(SoundIds soundId) : id(soundId) {
        if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->playSoundLoop(id);
    }
    // Not copyable, as a copy would stop the loop when it went away while the first still lived.
    LoopingSound(const LoopingSound&) = delete;
    ~LoopingSound() {
        if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->stopSoundLoop(id);
    }

private:
    SoundIds id;
};

// No value means that no cut stands, which differs from a cut to 0. The lookup goes through
// contains and at, so asking does not add an entry.
std::optional<int> droppedPriceOf(const Skill& skill) {
    const auto& prices = GameData::Instance()->SkillUpgradeDroppedPrice;
    if (!prices.contains(skill.Id)) return std::nullopt;
    return prices.at(skill.Id);
}

}  // namespace

void SkillUpgradePopup::describe(Type<SkillUpgradePopup>& type) {
    DESCRIBE_FIELDS(type, HeaderText, SkillUpgradeStats, UpgradeCostText, XPAmountText, XPUpgradeAmount,
                    MaxLevelSkillIndicator, UpgradeButton, Upgrade4AdButton, Upgrade4AdButtonTextRef, CardHolder,
                    SkillCardPrefab, LevelUpRewardPanel);
    DESCRIBE_METHODS(type, UpgradeSkillClicked, Upgrade4AdButtonClicked, ClosePopup);
}

void SkillUpgradePopup::onCreate() {
    skillCard = instantiate(SkillCardPrefab, CardHolder)->find<SkillCardHandler>();
    XpTransportHandler = findAny<XpToTopbarTransportHandler>();
    // The top bar is found on the same object as the XP transport. Either may be missing, so their
    // uses are guarded.
    if (XpTransportHandler) TopBarHandlerRef = XpTransportHandler->find<TopBarHandler>();
}

void SkillUpgradePopup::onEnable() {
    const Ref<GameData> hub = GameData::Instance();
    if (hub->isTutorialCompleted()) hub->setAndroidBackButtonAction({this, &SkillUpgradePopup::ClosePopup});
    // The popup can be enabled before it has a skill; SetSkill then does the first redraw.
    if (skill) refresh();
    if (TopBarHandlerRef) TopBarHandlerRef->SetUpgradeFillActive(true);
}

void SkillUpgradePopup::onDisable() {
    const Ref<GameData> hub = GameData::Instance();
    // The game data may already be gone when the popup is disabled, and then there is no top bar
    // state to reset.
    if (!hub) return;
    hub->setTopBarAfterClosedUpgrade();
    hub->setTopBarUpgradedXp(0);
}

void SkillUpgradePopup::SetSkill(const AssetRef<Skill>& newSkill) {
    // Reopening on the same skill changes nothing here; the redraw then comes from onEnable.
    if (skill == newSkill) return;
    skill = newSkill;
    skillCard->setSkill(skill);
    refresh();
}

void SkillUpgradePopup::ClosePopup() {
    if (TopBarHandlerRef) TopBarHandlerRef->SetUpgradeFillActive(false);
    GameData::Instance()->setAndroidBackButtonAction({});
    object().setActive(false);
}

void SkillUpgradePopup::refresh() {
    const Ref<GameData> hub = GameData::Instance();
    const int level = hub->getSkillLevel(skill->Id);
    const PriceListSpecs& prices = skill->priceList();
    HeaderText->setText(skill->GetName());

    const std::vector<SkillUpgrade>& upgrades = skill->GetSkillUpgrades();
    for (std::size_t i = 0; i < SkillUpgradeStats.size(); ++i) {
        // Rows without an upgrade are hidden: with 2 upgrades and 4 rows, the last two go.
        // Upgrades beyond the number of rows are not shown.
        SkillUpgradeStats[i]->object().setActive(i < upgrades.size());
        if (i < upgrades.size()) SkillUpgradeStats[i]->SetSkillUpgrade(skill, upgrades[i].UpgradeType, false);
    }

    const int xp = prices.getXpGain(level);
    // A cut price wins over the list price, even when it is 0.
    showPrice(droppedPriceOf(*skill).value_or(prices.getPriceAtLevel(level)));
    XPAmountText->setText(formatText("+{0}<size=26> {1}</size>", xp, Localizer::text("XP_SUFFIX")));

    const bool canUpgrade = skill->CanSkillBeUpgraded();
    const bool isMax = skill->IsMaxLevel();
    UpgradeButton->object().setActive(!isMax);
    XPUpgradeAmount->setActive(!isMax);
    MaxLevelSkillIndicator->setActive(isMax);
    if (!isMax) UpgradeButton->SetState(canUpgrade);
    // The top bar previews the gain while the upgrade can be made, and 0 clears the preview.
    hub->setTopBarUpgradedXp(canUpgrade ? xp : 0);

    Upgrade4AdButtonUpdate(level, canUpgrade, isMax);
    skillCard->Refresh();
}

void SkillUpgradePopup::showPrice(int price) {
    UpgradeCostText->setText(formatText(Localizer::text("UPGRADE_FOR"), price));
}

void SkillUpgradePopup::Upgrade4AdButtonUpdate(int level, bool canUpgrade, bool isMaxLevel) {
    const std::string rarity(raritySuffix(skill->UpgradePrices));
    const bool isEnabled =
        RemoteConfigManager::GetPlatformSpecificResourceAttribute(kAdsResource, "Upgrade4AdEnabled", false);
    // Without a configured value the threshold is -1, which the check for 0 or more below turns
    // into no offer. A percentage left at 0 has the same effect.
    Upgrade4AdTresholdLevel = RemoteConfigManager::GetPlatformSpecificResourceAttribute(
        kAdsResource, "Upgrade4AdTresholdLevel_" + rarity, -1);
    // A cut of more than the whole price would pay the player.
    Upgrade4AdPercentageDrop = std::min(kMaxPercentageDrop, RemoteConfigManager::GetPlatformSpecificResourceAttribute(
                                                                kAdsResource, "Upgrade4AdPercentage_" + rarity, 0));

    const Ref<AdvertisementManager> ads = AdvertisementManager::Instance();
    const bool isVideoAvailable = isEnabled && GameData::Instance()->isTutorialCompleted() && ads &&
                                  Upgrade4AdTresholdLevel >= 0 && Upgrade4AdPercentageDrop > 0 &&
                                  ads->HasRewardedVideo();
    // A skill whose price is already cut gets no further offer, so cuts do not stack.
    Upgrade4AdButton->object().setActive(canUpgrade && isVideoAvailable && !isMaxLevel && !droppedPriceOf(*skill));
    // With a threshold of 5, level 3 is offered a free upgrade and level 5 a price cut.
    // OnRewardedVideoEnded makes the same comparison, and the two must agree for the label to
    // hold.
    Upgrade4AdButtonTextRef->setText(level >= Upgrade4AdTresholdLevel
                                         ? formatText(Localizer::text("X_PRICE_OFF"), Upgrade4AdPercentageDrop)
                                         : Localizer::text("FREE_UPGRADE"));
    // Lifts the block that Upgrade4AdButtonClicked sets.
    upgradeButtonPress().setInteractable(true);
}

void SkillUpgradePopup::Upgrade4AdButtonClicked() {
    const Ref<AdvertisementManager> ads = AdvertisementManager::Instance();
    // Asked again, since the video may have gone since the button was drawn.
    if (!ads || !ads->HasRewardedVideo()) return;
    // Blocks the coin upgrade while the video runs, so that it cannot change the level and price
    // the reward is worked out from.
    upgradeButtonPress().setInteractable(false);
    ads->ShowRewardedVideoWithEvents({this, &SkillUpgradePopup::OnRewardedVideoEnded}, "upgrade", "skillupgrade", true,
                                     PopupLocationForSuccessEvent());
}

// Names the popup by the skill's category for the video call, with a general name for other
// categories.
std::string SkillUpgradePopup::PopupLocationForSuccessEvent() const {
    const CorvaneSkills& skills = *GameData::Instance()->getSkills();
    if (skill->Category == skills.WeaponSkill) return "WeaponSkillUpgradePopup";
    if (skill->Category == skills.ActiveSkill) return "GearSkillUpgradePopup";
    if (skill->Category == skills.PassiveSkill) return "SkillsSkillUpgradePopup";
    return "SkillUpgradePopup";
}

void SkillUpgradePopup::OnRewardedVideoEnded(bool success) {
    if (success) {
        const int level = GameData::Instance()->getSkillLevel(skill->Id);
        if (level >= Upgrade4AdTresholdLevel) {
            Upgrade4AdButton->object().setActive(false);
            const int startPrice = droppedPriceOf(*skill).value_or(skill->priceList().getPriceAtLevel(level));
            // The cut is rounded down by the integer division: 15 percent of 250 is 37, which
            // leaves 213. A drop of 100 leaves 0.
            const int endPrice = startPrice - Upgrade4AdPercentageDrop * startPrice / 100;
            // Stored before the countdown starts, so a purchase made meanwhile already pays the
            // cut price.
            GameData::Instance()->SkillUpgradeDroppedPrice[skill->Id] = endPrice;
            PriceDropRoutine.stop();
            PriceDropRoutine = start(PriceDropAnimation(startPrice, endPrice, kPriceDropSeconds));
        } else {
            UpgradeSkill(true);
        }
    }
    // Reached after a failed video as well, so the upgrade button does not stay blocked.
    upgradeButtonPress().setInteractable(true);
}

Routine SkillUpgradePopup::PriceDropAnimation(int startPrice, int endPrice, float seconds) {
    const LoopingSound loop(SoundIds::SOUND_EXP_LOOP);
    int current = startPrice;
    // A cut too small to be spread over the steps still goes down by one each step.
    const int step =
        std::max(1, static_cast<int>(static_cast<float>(startPrice - endPrice) / (seconds / kPriceStepSeconds)));
    // From 250 to 213 in one second there are ten steps planned, and 37 / 10 is cut to a step of
    // 3. Because of that rounding the countdown takes 13 steps and lasts a little longer than
    // planned. Equal prices skip the loop.
    while (current > endPrice) {
        current -= step;
        showPrice(current);
        co_await corvane::seconds(kPriceStepSeconds);
    }
    // The last step can pass the end, as 211 does for an end of 213; the label then settles on the
    // exact price.
    if (current < endPrice) showPrice(endPrice);
}

// Chooses as refresh does for the label: the cut price if there is one, otherwise the list price
// at the current level.
int SkillUpgradePopup::priceToPay() const {
    return droppedPriceOf(*skill).value_or(
        skill->priceList().getPriceAtLevel(GameData::Instance()->getSkillLevel(skill->Id)));
}

void SkillUpgradePopup::UpgradeSkill(bool forFree) {
    const Ref<GameData> hub = GameData::Instance();
    const int level = hub->getSkillLevel(skill->Id);
    const int amount = forFree ? 0 : priceToPay();
    // Checked before anything changes, so a refused purchase leaves cards, level and coins
    // untouched. With 80 coins and a price of 100, the shortfall passed on is 20. A free upgrade
    // has an amount of 0.
    if (hub->getCoins() < amount) {
        hub->notEnoughCoinsForPurchase(amount - hub->getCoins());
        return;
    }
    // Kept from before the XP is added, to tell at the end whether the player has gained a level.
    const int playerLevel = hub->getPlayerLevel();
    // Sent before the level goes up, because the event reads the current level and the cards it
    // requires.
    sendEventSkillsUpgrade();

    const PriceListSpecs& prices = skill->priceList();
    // The negative amount takes the cards away, counted for the level being left.
    hub->addTokens(skill->Id, -prices.getRequiredTokensAtLevel(level));
    hub->increaseSkillLevel(skill->Id, 1);
    hub->spendCoins(amount);
    hub->SendSkillStatusEvent();
    if (!forFree) AnalyticsManager::SendPurchase(skill->name() + "_" + skill->Id, "SC", amount, 1);

    // The gain that was on show before the upgrade.
    const int xp = prices.getXpGain(hub->getSkillLevel(skill->Id) - 1);
    // Comes before addXp, so the animation is given the level and XP that the player had before
    // the gain.
    if (XpTransportHandler) XpTransportHandler->AnimateXp(xp, hub->getPlayerLevel(), hub->getPlayerXp());
    hub->addXp(xp);
    playSound(SoundIds::SOUND_UI_SKILL_OR_WEAPON_UPG);

    // A price that a video has cut serves one upgrade, whatever it came to: a cut to 0 would otherwise stay free.
    hub->SkillUpgradeDroppedPrice.erase(skill->Id);
    // A countdown still running would write the old price over the one that refresh is about to
    // show.
    stopPriceDrop();
    Upgrade4AdButton->object().setActive(false);
    refresh();
    if (panelToRefresh) panelToRefresh->refresh();
    launchFireworks();
    // Saved after the cards, level, coins, XP and used-up cut have all been changed.
    hub->savePlayerData();

    // During the tutorial a new player level brings up no reward panel. The delay is set before
    // Show.
    if (hub->getPlayerLevel() != playerLevel && hub->isTutorialCompleted()) {
        LevelUpRewardPanel->rewardPanel->ShowDelay = kLevelUpRewardDelay;
        LevelUpRewardPanel->Show();
    }
}

void SkillUpgradePopup::stopPriceDrop() { PriceDropRoutine.stop(); }

void SkillUpgradePopup::launchFireworks() {
    // The effect becomes a child of the popup and takes the button's local position, with its own
    // depth.
    const Vec3 at = UpgradeButton->object().localPosition();
    const Ref<SceneObject> fireworks = instantiate(loadTemplate(std::string(kFireworks)), &object());
    fireworks->setLocalPosition({at.x, at.y, kFireworksDepth});
    const Ref<ParticleSystem> particles = fireworks->findInChildren<ParticleSystem>();
    // Stopped before it is seeded, so that it plays from the start with the new seed and the
    // bursts vary.
    particles->stop();
    particles->setSeed(static_cast<std::uint32_t>(Random::range(0, 2147483647)));
    particles->play();
}

void SkillUpgradePopup::sendEventSkillsUpgrade() const {
    const Ref<GameData> hub = GameData::Instance();
    const CorvaneSkills& skills = *hub->getSkills();
    const int level = hub->getSkillLevel(skill->Id);
    const PriceListSpecs& prices = skill->priceList();

    AnalyticsEventBuilder builder;
    builder.AddParam("type", skill->Id);
    if (skill->Category == skills.WeaponSkill) builder.AddParam("weaponName", skill->name());
    builder.AddParam("skillLevel", level)
        .AddParam("tokensSpent", prices.getRequiredTokensAtLevel(level))
        .AddParam("coinsSpent", prices.getPriceAtLevel(level))
        .AddParam("topMission", hub->topMissionNumber());

    // The category picks the event name. A skill of another category sends no upgrade event,
    // though the user properties are still updated.
    if (skill->Category == skills.PassiveSkill)
        AnalyticsManager::SendEvent("skills_upgrade", builder, "event");
    else if (skill->Category == skills.WeaponSkill)
        AnalyticsManager::SendEvent("weapons_upgrade", builder, "event");
    else if (skill->Category == skills.ActiveSkill)
        AnalyticsManager::SendEvent("gear_upgrade", builder, "event");
    AnalyticsManager::UpdateUserProperties();
}

// The press handling sits on the same object as the upgrade button and must be there, since the
// result is dereferenced.
DelayedButton& SkillUpgradePopup::upgradeButtonPress() const { return *UpgradeButton->find<DelayedButton>(); }

}  // namespace corvane
