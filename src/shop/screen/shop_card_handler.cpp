/*
 * Runs one slot of the shop's cards: it creates the skill card, works out whether the slot is
 * open, prices the tokens that the skill can still take and sells them for coins. The owner sets a
 * full amount, a full price and a skill, then calls Refresh, which derives amountOfTokens and
 * cardsCost from them. BuyCardClicked charges exactly those two derived values. While enabled, the
 * slot also refreshes itself whenever GameData reports added tokens.
 */
#include "shop/screen/shop_card_handler.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/remote_config/remote_config_manager.h"
#include "skills/cards/skill_card_handler.h"
#include "skills/catalogue/skill.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "ui/motion/sine_movement.h"

namespace corvane {
namespace {

constexpr float kCardTilt = -8;
constexpr float kSwayPeriod = 2;
constexpr float kSwayStepPerCard = 0.5f;
constexpr Vec3 kSway{0, 3, 0};
constexpr float kBoughtScale = 0.85f;
constexpr TweenTiming kBoughtGrow{.seconds = 0.4f, .ease = Ease::OutBack, .delay = 0.02f};
constexpr std::string_view kFireworks = "Effects/Particles/VFX_UI_Fireworks2";
constexpr Vec3 kFireworksAt{0, 0, -50};
constexpr float kSelectedPunch = 0.2f;
constexpr TweenTiming kSelectedPunchTiming{.seconds = 0.7f};
constexpr TweenTiming kRerollSpin{.seconds = 0.7f, .ease = Ease::OutCubic, .delay = 0.02f};

}  // namespace

void ShopCardHandler::describe(Type<ShopCardHandler>& type) {
    DESCRIBE_FIELDS(type, CommonCardFrequency, RareCardFrequency, EpicCardFrequency, GalacticCardFrequency,
                    BuyCardButton, PriceText, SkillCardPrefab, CardIndex, LockedCardContainer, AmountOfCardsToUlockText,
                    amountOfCardsToUnlock);
    DESCRIBE_METHODS(type, BuyCardClicked, CardSelected);
}

std::string ShopCardHandler::GetRarityString(PriceListIds priceIds) {
    switch (priceIds) {
        case PriceListIds::LIST_PRICE_COMMON: return "Common";
        case PriceListIds::LIST_PRICE_RARE: return "Rare";
        case PriceListIds::LIST_PRICE_EPIC: return "Epic";
        case PriceListIds::LIST_PRICE_GALACTIC: return "Galactic";
    }
    // Reached only by a value outside the four listed rarities.
    return "OtherRarity";
}

void ShopCardHandler::onCreate() {
    cardHandler = instantiate(SkillCardPrefab, &object());
    skillCard = &cardHandler->object();
    skillCard->setLocalEulerAngles({0, 0, kCardTilt});
    skillCard->makeFirstSibling();
    // The last argument differs from card to card, 0, 0.5 and 1 for indexes 0, 1 and 2, so
    // neighbours do not get the same sway.
    skillCard->add<SineMovement>()->SetSway(kSway, kSwayPeriod, static_cast<float>(CardIndex) * kSwayStepPerCard);

    // Each slot has its own remote weights and lock, named after its object.
    const std::string slot = object().name();
    // A slot whose object is named Slot1 asks for Slot1_CommonFrequency and passes the scene's
    // value as the fallback. Renaming the object therefore changes which remote values it reads.
    const auto weight = [&](std::string_view attribute, float fallback) {
        return RemoteConfigManager::GetResourceAttribute("ShopCards", slot + std::string(attribute), fallback);
    };
    // The reroll looks rarities up here with at(), so every rarity a skill can have needs an
    // entry, even one with weight 0.
    raritiesFrequencies = {{PriceListIds::LIST_PRICE_COMMON, weight("_CommonFrequency", CommonCardFrequency)},
                           {PriceListIds::LIST_PRICE_RARE, weight("_RareFrequency", RareCardFrequency)},
                           {PriceListIds::LIST_PRICE_EPIC, weight("_EpicFrequency", EpicCardFrequency)},
                           {PriceListIds::LIST_PRICE_GALACTIC, weight("_GalacticFrequency", GalacticCardFrequency)}};
    amountOfCardsToUnlock =
        RemoteConfigManager::GetResourceAttribute("ShopCards", slot + "_SlotLockedCardsAmount", amountOfCardsToUnlock);
}

void ShopCardHandler::onEnable() {
    // Tokens added while the slot was disabled raised no Refresh here, so it catches up now.
    // Before the first SetSkill there is nothing to show.
    if (skill) Refresh();
    GameData::Instance()->TokensAdded.add(this, &ShopCardHandler::Refresh);
}

void ShopCardHandler::onDisable() {
    // The instance can be gone by the time the slot is disabled, hence the check that onEnable
    // does without.
    if (const Ref<GameData> hub = GameData::Instance()) hub->TokensAdded.removeOwnedBy(*this);
}

void ShopCardHandler::SetSkill(const AssetRef<Skill>& targetSkill) {
    skill = targetSkill;
    if (skill) cardHandler->setSkill(skill);
}

void ShopCardHandler::SetCardCost(int cardCost) {
    // fullCost stays as given, while cardsCost is lowered by Refresh when fewer tokens than a full
    // card are left to sell.
    fullCost = cardCost;
    cardsCost = cardCost;
    PriceText->setText(std::to_string(cardsCost));
}

bool ShopCardHandler::IsSlotLocked() const {
    // The slot opens on reaching the number: with 10 needed, 9 bought cards keep it locked and 10
    // open it.
    return GameData::Instance()->GetBoughtCardsCount() < amountOfCardsToUnlock;
}

void ShopCardHandler::Refresh() {
    // The lock is tested before the skill, because a locked slot stays visible with its progress,
    // such as 3/10, even when it has no skill.
    if (IsSlotLocked()) {
        skillCard->setActive(false);
        BuyCardButton->setActive(false);
        LockedCardContainer->setActive(true);
        AmountOfCardsToUlockText->setText(std::to_string(GameData::Instance()->GetBoughtCardsCount()) + "/" +
                                          std::to_string(amountOfCardsToUnlock));
        return;
    }
    skillCard->setActive(true);
    BuyCardButton->setActive(true);
    LockedCardContainer->setActive(false);
    // Also keeps the division by shopAmount below from dividing by zero.
    if (!skill || shopAmount < 1) {
        if (skill) Debug::LogError("A card of the shop holds no tokens");
        object().setActive(false);
        return;
    }

    // Never sells more than the skill can use: with 10 tokens to a card, 30 needed to the maximum
    // and 26 collected, the card holds 4.
    amountOfTokens = std::min(shopAmount, skill->GetAmountOfTokensNeededToMax() - skill->GetAggregatedAmountOfTokens());
    cardHandler->SetMultipleAmount(amountOfTokens);
    // From the full price each time, so that refreshing again gives the same price.
    cardsCost = static_cast<int>(
        std::ceil(static_cast<float>(fullCost) / static_cast<float>(shopAmount) * static_cast<float>(amountOfTokens)));
    PriceText->setText(std::to_string(cardsCost));
    cardHandler->Refresh();
    // A finished skill keeps its card on display, but without the button there is no way to buy it
    // from there.
    BuyCardButton->setActive(!skill->AreAllTokensFound());
}

void ShopCardHandler::BuyCardClicked() {
    GameData& hub = *GameData::Instance();
    if (hub.getCoins() < cardsCost) return hub.notEnoughCoinsForPurchase(cardsCost - hub.getCoins());
    // Refresh, which runs on TokensAdded, rewrites amountOfTokens and cardsCost. The copies keep
    // the trophy and the analytics event on what was actually sold.
    const AssetRef<Skill> bought = skill;
    const int tokens = amountOfTokens;
    const int cost = cardsCost;
    hub.spendCoins(cost);
    // Counted before the tokens are added, so that a Refresh caused by them already tests the
    // slot's lock against the new count.
    hub.AddBoughtCardsCount(tokens);
    hub.addTokens(bought->Id, tokens);
    TrophiesManager::AddListTrophyProgress(hub.getTrophies()->CollectSomethingTrophies, tokens, {{"ITEM", "CARDS"}});
    AnalyticsManager::SendPurchase("Shop_Card_" + GetRarityString(bought->UpgradePrices),
                                   AnalyticsManager::Currency::SC, cost, 1);
    celebrate();
    hub.savePlayerData();
}

void ShopCardHandler::celebrate() {
    // Shrinks the card at once and lets the tween bring it back to full size with a slight
    // overshoot.
    skillCard->setLocalScale(Vec3::one() * kBoughtScale);
    tween(skillCard).scaleTo(1).local().timing(kBoughtGrow);
    const Ref<SceneObject> fireworks = instantiate(loadTemplate(std::string(kFireworks)), &object());
    fireworks->setLocalPosition(kFireworksAt);
    const Ref<ParticleSystem> particles = fireworks->findInChildren<ParticleSystem>();
    // Stopped before the seed changes and started after it, so the whole burst plays from the new
    // seed.
    particles->stop();
    particles->setSeed(static_cast<std::uint32_t>(Random::range(0, 2147483647)));
    particles->play();
}

void ShopCardHandler::CardSelected() {
    if (IsSlotLocked()) return;
    tween(skillCard).punchScale(Vec3::one() * kSelectedPunch).timing(kSelectedPunchTiming);
    // The tile handler listens to this and restacks the fan with this card in front; a locked slot
    // never gets this far.
    CardSelectedEvent(CardIndex);
}

void ShopCardHandler::AnimateReroll() {
    // The spin is relative, so a reroll during an earlier spin would otherwise start from a
    // half-turned card and leave it askew.
    object().setLocalEulerAngles({});
    tween(this).rotateBy({0, 360, 0}).local().timing(kRerollSpin);
}

}  // namespace corvane
