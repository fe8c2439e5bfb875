#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "skills/cards/skill_card_handler.h"
#include "skills/cards/skills_notification_handler.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/price_list_config.h"
#include "skills/catalogue/skill.h"
#include "support/game_test.h"

namespace corvane {
namespace {

using SkillCards = GameTest;

constexpr Color kCollectingFill{0.1f, 0.5f, 0.8f, 1};

const std::string& textOf(const SceneObject& root, std::string_view path) {
    return root.findChild(path)->find<Text>()->text();
}

TEST_F(SkillCards, ShowProgressUpToTheLastLevel) {
    const AssetRef<Skill> rare = hub().getSkills()->Flamethrower;
    const Ref<SceneObject> card = spawn("from: Prefabs/Rewards/SkillCard");
    const Ref<SkillCardHandler> handler = card->find<SkillCardHandler>();
    hub().addTokens(rare->Id, 2);
    handler->SetMultipleAmount(3);
    handler->setSkill(rare);
    EXPECT_EQ(textOf(*card, "Progress/Label"), "2 / 2");
    EXPECT_EQ(textOf(*card, "Amount"), "x <size=50>3</size>");
    EXPECT_TRUE(card->findChild("Progress/Arrow")->isActive());

    hub().increaseSkillLevel(rare->Id, rare->Levels() - 1);
    handler->Refresh();
    EXPECT_EQ(textOf(*card, "Level"), "Level 10");
    EXPECT_EQ(textOf(*card, "Progress/Label"), "MAX");
    EXPECT_FALSE(card->findChild("Progress/Arrow")->isActive());

    // Only the last level itself reads as the top: a level beyond it counts cards again, but never offers an upgrade.
    hub().increaseSkillLevel(rare->Id, 1);
    handler->Refresh();
    const int beyond = rare->priceList().getRequiredTokensAtLevel(rare->Levels());
    ASSERT_GT(beyond, 2);
    EXPECT_EQ(textOf(*card, "Progress/Label"), "2 / " + std::to_string(beyond));
    EXPECT_FALSE(card->findChild("Progress/Arrow")->isActive());

    hub().addTokens(rare->Id, beyond - 2);
    handler->Refresh();
    EXPECT_EQ(textOf(*card, "Progress/Label"), std::to_string(beyond) + " / " + std::to_string(beyond));
    EXPECT_FALSE(card->findChild("Progress/Arrow")->isActive());
    EXPECT_EQ(card->findChild("Progress/Fill")->find<Image>()->color(), kCollectingFill);
}

TEST_F(SkillCards, ACardShownWithoutStatsWritesThemAgainAtItsNextRedraw) {
    const AssetRef<Skill> shotgun = hub().getSkills()->Shotgun;
    const Ref<SceneObject> card = spawn("from: Prefabs/Rewards/SkillCard");
    hub().addTokens(shotgun->Id, 100);
    card->find<SkillCardHandler>()->SetSkillNoStats(shotgun);
    EXPECT_FALSE(card->findChild("Progress/Arrow")->isActiveSelf());

    card->setActive(false);
    card->setActive(true);
    // What was hidden stays hidden, though the level, the count and the arrow's own switch follow the profile.
    EXPECT_FALSE(card->findChild("Level")->isActiveSelf() || card->findChild("Progress")->isActiveSelf());
    EXPECT_EQ(textOf(*card, "Level"), "Level 1");
    EXPECT_TRUE(card->findChild("Progress/Arrow")->isActiveSelf());
}

TEST_F(SkillCards, TheBadgeJudgesEverySkillByTheCommonPrices) {
    const Ref<SceneObject> button = spawn(R"({children: [{from: Prefabs/UI/Badge}], SkillsNotificationHandler:
        {SkillsCountText: ./Badge/Label, NotificationObject: ./Badge, skillCategory: [Config/SkillCategories/Weapon]}})");
    const Ref<SkillsNotificationHandler> badge = button->find<SkillsNotificationHandler>();
    badge->UpdateNotificationStatus();
    EXPECT_FALSE(button->findChild("Badge")->isActive());
    // Enough for a common card, though not for this rare one: the badge counts it all the same.
    hub().addTokens(hub().getSkills()->Flamethrower->Id, 1);
    badge->UpdateNotificationStatus();
    EXPECT_FALSE(hub().getSkills()->Flamethrower->CanSkillBeUpgraded());
    EXPECT_TRUE(button->findChild("Badge")->isActive());
    EXPECT_EQ(textOf(*button, "Badge/Label"), "1");

    for (const auto& [id, skill] : hub().getSkills()->SkillsDictionary) hub().addTokens(id, 5);
    badge->UpdateNotificationStatus();
    EXPECT_TRUE(button->findChild("Badge")->isActive());
    EXPECT_EQ(textOf(*button, "Badge/Label"), "9+");
}

TEST_F(SkillCards, AStackShowsOneSkillAndBlanks) {
    const Ref<SceneObject> stack =
        spawn(R"({children: [{name: Top}, {name: Under}], SkillCardsSpawner: {Rarities: [LIST_PRICE_EPIC],
        SkillCardPrefab: Prefabs/Rewards/SkillCard, DisplayedSkill: Config/Skills/Weapons/Shotgun}})");
    EXPECT_EQ(textOf(*stack, "Top/SkillCard/Name"), hub().getSkills()->Shotgun->GetName());
    EXPECT_FALSE(stack->findChild("Top/SkillCard/Progress")->isActive());
    EXPECT_FALSE(stack->findChild("Under/SkillCard/Name")->isActive());
}

}  // namespace

}  // namespace corvane
