#include "app/script/upgrade_buyer.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "app/script/fingers.h"
#include "app/script/pointing.h"
#include "app/script/script_run.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "shop/screen/shop_card_handler.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/price_list_config.h"
#include "skills/catalogue/skill.h"
#include "skills/classes/player_class.h"
#include "skills/classes/player_class_and_skill_config.h"
#include "skills/gear/skill_config.h"
#include "skills/weapons/weapon_config.h"
#include "state/game_data.h"

namespace corvane {
namespace {

/// Real seconds for a screen or a popup to open, and for an upgrade to be booked.
constexpr float kPatience = 20;
constexpr float kPanelOpening = 0.5f;
/// A panel's row of buttons may hold the item beyond its right edge.
constexpr int kMostScrolls = 8;
constexpr float kScrollPixels = 320;
constexpr float kScrollSeconds = 0.3f;
/// An upgrade in the menu gives XP, which may open a level's reward; so the purchases have an end even then.
constexpr int kMostPurchases = 40;
constexpr int kShopSlots = 5;
/// The shop's row scrolls on after a finger lifts, so it is dragged slowly and held still before the lift.
constexpr float kShopScrollPixels = 480;
constexpr float kShopScrollSeconds = 0.5f;
/// A card's button is tapped only well inside the screen, where the row's edges cannot hide it.
constexpr float kShopMargin = 0.15f;
constexpr float kShopScrollRest = 0.3f;

EPlayerClassType equippedClass(const GameData& hub) {
    const int row = hub.GetCorvaneClassEquipped();
    if (row < 0 || row >= std::ssize(hub.PlayerClassesAndSkills)) return EPlayerClassType::PLAYER_CLASS_STANDARD;
    return hub.PlayerClassesAndSkills[row].PlayerClass->Type;
}

}  // namespace

int UpgradeBuyer::buyAll() {
    int bought = buyUpgrades();
    buyCards();
    return bought + buyUpgrades();
}

int UpgradeBuyer::buyUpgrades() {
    int bought = 0;
    for (std::optional<Choice> choice = cheapest(); choice && bought < kMostPurchases; choice = cheapest()) {
        buy(*choice);
        ++bought;
    }
    return bought;
}

std::vector<UpgradeBuyer::Choice> UpgradeBuyer::candidates() const {
    const GameData& hub = *GameData::Instance();
    std::vector<Choice> choices;
    if (const WeaponSpecs* weapon = hub.getActiveWeapon(); weapon && weapon->WeaponSkill) {
        choices.push_back({weapon->WeaponSkill, "Weapons"});
    }
    for (const SkillIds id : hub.getActiveSkills()) {
        const SkillSpecs* gear = id == SkillIds::PLAYER_SKILL_NONE ? nullptr : SkillConfig::getSpecs(id);
        if (gear && gear->skill) choices.push_back({gear->skill, "Gear"});
    }
    // The class's skill, the robot's and the passives of this class and of every class.
    const EPlayerClassType heroClass = equippedClass(hub);
    for (const auto& [id, skill] : skillCatalogue().SkillsDictionary) {
        const bool isForHero =
            skill->LimitedToClass == EPlayerClassType::PLAYER_CLASS_UNASSIGNED || skill->LimitedToClass == heroClass;
        if (skill->Category == skillCatalogue().PassiveSkill && isForHero) choices.push_back({skill, "Passives"});
    }
    std::erase_if(choices, [](const Choice& choice) { return !choice.skill || choice.skill->IsLocked(); });
    for (Choice& choice : choices) {
        choice.price = choice.skill->priceList().getPriceAtLevel(hub.getSkillLevel(choice.skill->Id));
    }
    return choices;
}

std::optional<UpgradeBuyer::Choice> UpgradeBuyer::cheapest() const {
    const int coins = GameData::Instance()->getCoins();
    std::optional<Choice> best;
    for (const Choice& choice : candidates()) {
        const Skill& skill = *choice.skill;
        const bool isAffordable = !skill.IsMaxLevel() && skill.CanSkillBeUpgraded() && choice.price <= coins;
        if (isAffordable && (!best || choice.price < best->price)) best = choice;
    }
    return best;
}

void UpgradeBuyer::buyCards() {
    const std::vector<Choice> wanted = candidates();
    const auto cardToBuy = [&]() -> Ref<ShopCardHandler> {
        for (int slot = 0; slot < kShopSlots; ++slot) {
            for (const Ref<SceneObject>& object : SceneObject::findAllByName(fmt::format("Slot{}", slot))) {
                const Ref<ShopCardHandler> card = object->find<ShopCardHandler>();
                if (!card || card->IsSlotLocked() || !card->DrawnSkill() || card->AmountOfTokens() < 1) continue;
                const bool isWanted = std::ranges::any_of(
                    wanted, [&](const Choice& choice) { return choice.skill == card->DrawnSkill(); });
                if (isWanted && !card->DrawnSkill()->AreAllTokensFound() &&
                    card->CardsCost() <= GameData::Instance()->getCoins()) {
                    return card;
                }
            }
        }
        return {};
    };

    run.setMoment("the shop's cards");
    tap("ShopButton");
    run.runFor(kPanelOpening);
    for (Ref<ShopCardHandler> card = cardToBuy(); card; card = cardToBuy()) {
        const int coins = GameData::Instance()->getCoins();
        const std::string button = card->object().path() + "/Buy";
        scrollShopTo(button);
        tap(button);
        if (GameData::Instance()->getCoins() >= coins) throw std::runtime_error("the card was not sold");
    }
    tap("GalaxyButton");
    run.setMoment({});
}

void UpgradeBuyer::buy(const Choice& choice) {
    const std::string& id = choice.skill->Id;
    const int level = GameData::Instance()->getSkillLevel(id);
    run.setMoment(fmt::format("the upgrade of {} from level {} for {} coins", id, level, choice.price));

    tap(choice.panel + "Button");
    const std::string button = choice.panel + "/Content/List/Viewport/Content/" + id;
    bringIntoView(choice.panel, button);
    tap(button);
    tap(choice.panel + "/Content/Stage/Actions/Upgrade");
    tap("SkillUpgrade/Window/Buttons/Upgrade");
    for (const float deadline = Time::realNow() + kPatience; GameData::Instance()->getSkillLevel(id) == level;) {
        if (Time::realNow() >= deadline) throw std::runtime_error(id + " did not go up a level");
        run.frame();
    }
    tap("SkillUpgrade/Window/Close");
    tap("GalaxyButton");
    run.setMoment({});
}

void UpgradeBuyer::tap(const std::string& objectName) { tapWhenTappable(run, objectName, kPatience, obstacles); }

void UpgradeBuyer::scrollShopTo(const std::string& button) {
    // The offers lead the row, and some of their tiles come and go; so the cards lie further or nearer.
    for (int scroll = 0; scroll < kMostScrolls; ++scroll) {
        const Aim aim = aimAt(button);
        const float share = aim.pixel.x / static_cast<float>(Screen::width());
        const bool isOffScreen = contains(aim.obstacle, "off screen");
        if (!isOffScreen && share > kShopMargin && share < 1 - kShopMargin) return;
        const bool isLeftOfView = !isOffScreen && share <= kShopMargin;
        dragOn(run, "Shop/Content/ShopScrollView", {isLeftOfView ? kShopScrollPixels : -kShopScrollPixels, 0},
               kShopScrollSeconds, kShopScrollRest);
    }
}

void UpgradeBuyer::bringIntoView(const std::string& panel, const std::string& button) {
    // Until the panel has opened and laid out its row, every button of it is off screen.
    run.runFor(kPanelOpening);
    for (int scroll = 0; scroll < kMostScrolls && contains(aimAt(button).obstacle, "off screen"); ++scroll) {
        dragOn(run, panel + "/Content/List", {-kScrollPixels, 0}, kScrollSeconds);
    }
}

}  // namespace corvane
