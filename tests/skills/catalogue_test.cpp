#include "support/catalogue_test.h"

#include <set>

#include "leaderboards/session_player_ghost_data.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/price_list_config.h"
#include "skills/classes/player_skills_data.h"
#include "skills/weapons/weapon_config.h"

namespace corvane {
namespace {

using enum EPlayerClassType;

class Skills : public CatalogueTest {
protected:
    static CorvaneSkills& skills() { return *hub().getSkills(); }

    Ref<PlayerSkillsData> spawnCharacter(int botIndex = PlayerSkillsData::kLocalHero) {
        PlayerSkillsData::playerID() = botIndex;
        return spawnWith<PlayerSkillsData>();
    }

    static void addBot(std::vector<GhostSkill> botSkills) {
        hub().addSessionGhost(std::make_shared<SessionPlayerGhostData>(SessionPlayerGhostData{
            .name = "Bot", .playerClass = PLAYER_CLASS_LIGHT, .ghostSkills = std::move(botSkills)}));
    }
};

TEST_F(Skills, TheCatalogueIsCompleteAndHasItsTexts) {
    EXPECT_EQ(skills().SkillsDictionary.size(), 55);
    EXPECT_EQ(skills().SkillsDictionary.begin()->first, "DAMAGE_ABSORBTION");
    EXPECT_EQ(skills().SkillAssociatedSpecsIdDictionary.size(), 28);
    for (const auto& [row, skill] : skills().SkillAssociatedSpecsIdDictionary)
        EXPECT_TRUE(parseEnum<WeaponIds>(row) || parseEnum<SkillIds>(row)) << row;
    for (const WeaponIds id : enumValues<WeaponIds>()) EXPECT_TRUE(WeaponConfig::getSpecs(id)) << enumName(id);

    std::set<int> unlockLevels;
    for (const auto& [id, skill] : skills().SkillsDictionary) {
        std::string texts = skill->GetName() + skill->GetDescription() + skill->GetRarity();
        for (const SkillUpgrade& upgrade : skill->GetSkillUpgrades())
            texts += upgrade.UpgradeType->GetShortDescription() + upgrade.UpgradeType->GetValueDisplayFormat();
        EXPECT_FALSE(contains(texts, "#NOTFOUND#")) << texts;
        // A level-up presents only one skill.
        if (skill->BuyCost > 0) EXPECT_TRUE(unlockLevels.insert(skill->LevelRequirement).second) << id;
    }
}

TEST_F(Skills, RemoteListsReplaceValuesLevelsAndPrices) {
    applyRemote(R"({"Gear_Grenade": {"DamageIncreaseUpgrade": "50,60,70", "LevelRequirement": "9"},
                    "CardsRarity_Common": {"RequiredTokens": "10,20", "UpgradePrices": "100,250"}})");
    const Skill& grenade = *skills().Grenade;
    EXPECT_EQ(grenade.Levels(), 3);
    EXPECT_EQ(grenade.LevelRequirement, 9);
    EXPECT_EQ(grenade.GetSkillValue(skills().DamageIncreaseUpgrade, -1), 50);
    EXPECT_EQ(grenade.GetSkillValue(skills().DamageIncreaseUpgrade, 9), 70);
    EXPECT_EQ(grenade.priceList().getPriceAtLevel(5), 250);
    EXPECT_EQ(grenade.priceList().getRequiredTokensAtLevel(-1), 0);

    hub().addTokens("GRENADE", 12);
    EXPECT_EQ(grenade.GetAmountOfTokensNeededToMax(), 30);
    EXPECT_EQ(grenade.GetAmountOfMissingTokens(), 18);
    EXPECT_TRUE(grenade.CanSkillBeUpgraded());
    hub().increaseSkillLevel("GRENADE");
    EXPECT_EQ(grenade.GetAmountOfMissingTokens(), 8);
    EXPECT_FALSE(grenade.CanSkillBeUpgraded());
    hub().increaseSkillLevel("GRENADE");
    hub().addTokens("GRENADE", 100);
    EXPECT_TRUE(grenade.IsMaxLevel());
    EXPECT_FALSE(grenade.CanSkillBeUpgraded());
}

TEST_F(Skills, NegativeRemoteValuesAndPricesAreRefused) {
    const Skill& armour = *skills().PlayerClassSkillStandard;
    const float health = armour.GetSkillValue(skills().IncreasedHealthUpgrade, 0);
    const int price = armour.BuyCost;
    const PriceListSpecs& common = skills().Grenade->priceList();
    const std::vector<int> upgradePrices = common.upgradePrices;
    applyRemote(R"({"Skill_PlayerClassSkillStandard": {"IncreasedHealthUpgrade": "100,-1000", "BuyCost": "-1000",
                                                       "LevelRequirement": "-1000"},
                    "CardsRarity_Common": {"UpgradePrices": "100,-250"}})");
    // A negative health started the hero dead, which left the base's first visit without its buttons.
    EXPECT_EQ(armour.GetSkillValue(skills().IncreasedHealthUpgrade, 0), health);
    EXPECT_EQ(armour.BuyCost, price);
    EXPECT_GE(armour.LevelRequirement, 0);
    // A negative price of a rarity row would pay the player for an upgrade.
    EXPECT_EQ(common.upgradePrices, upgradePrices);
    EXPECT_THAT(takeErrors(), testing::AllOf(testing::Each(testing::HasSubstr("out of range: ")),
                                             testing::Contains(testing::HasSubstr("CardsRarity_Common UpgradePrices")),
                                             testing::Contains(testing::HasSubstr("Skill_PlayerClassSkillStandard"))));
}

TEST_F(Skills, AModifyingSkillsRemoteCutMayBeNegativeButNoMoreThanTheWhole) {
    skills().Grenade->skillUpgrades[0].Values = {50};
    skills().DamageIncreaseUpgrade->ModifyingSkill = skills().PassiveRunner;
    applyRemote(
        R"({"Skill_Runner": {"SpeedIncreaseUpgrade": "-20,-30"}, "Gear_Grenade": {"DamageIncreaseUpgrade": "-1"}})");
    EXPECT_FLOAT_EQ(skills().Grenade->GetSkillValue(skills().DamageIncreaseUpgrade), 60) << "a negative cut raises";
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("out of range: Gear_Grenade")))
        << "the values that it cuts stay 0 or more";

    relaunch();
    skills().DamageIncreaseUpgrade->ModifyingSkill = skills().PassiveRunner;
    const std::vector<float> cuts = skills().PassiveRunner->skillUpgrades[0].Values;
    applyRemote(R"({"Skill_Runner": {"SpeedIncreaseUpgrade": "20,150"}})");
    EXPECT_EQ(skills().PassiveRunner->skillUpgrades[0].Values, cuts) << "a cut of more than the whole is refused";
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("out of range: Skill_Runner")));
}

TEST_F(Skills, AModifyingSkillCutsValuesAtTheCharactersOwnLevel) {
    skills().PassiveRunner->skillUpgrades[0].Values = {20, 50};
    skills().Grenade->skillUpgrades[0].Values = {50};
    skills().DamageIncreaseUpgrade->ModifyingSkill = skills().PassiveRunner;
    addBot({{"GRENADE", 0}, {"RUNNER", 1}});

    EXPECT_FLOAT_EQ(skills().Grenade->GetSkillValue(skills().DamageIncreaseUpgrade), 40);
    EXPECT_FLOAT_EQ(spawnCharacter(0)->getSkillValue("GRENADE", 0), 25);
}

TEST_F(Skills, UnlockByLevelOrPurchaseAndKeepToTheirClass) {
    skills().Shotgun->LevelRequirement = 5;
    profile().level = 4;
    EXPECT_TRUE(skills().Shotgun->IsLocked());
    profile().level = 5;
    EXPECT_FALSE(skills().Shotgun->IsLocked());

    profile().level = 99;
    EXPECT_TRUE(skills().DragonGun->IsLocked());
    hub().AddBoughtSkillId("DRAGON_GUN");
    EXPECT_FALSE(skills().DragonGun->IsLocked());
    EXPECT_FALSE(skills().RobotSkillHeavy->IsUnlockedAndClassEquipped());
    hub().SetCorvaneClassEquipped(2);
    EXPECT_TRUE(skills().RobotSkillHeavy->IsUnlockedAndClassEquipped());
}

TEST_F(Skills, TheHeroKeepsTheLevelsHeWasCreatedWith) {
    skills().AssaultRifle->skillUpgrades[0].Values = {10, 14, 19};
    hub().increaseSkillLevel("ASSAULT_RIFLE");
    hub().SetCorvaneClassEquipped(1);
    const Ref<PlayerSkillsData> hero = spawnCharacter();
    hub().increaseSkillLevel("ASSAULT_RIFLE");

    const WeaponSpecs& rifle = *WeaponConfig::getSpecs(WeaponIds::WEAPON_PLAYER_DEFAULT);
    EXPECT_EQ(rifle.getUpgradeValue(skills().WeaponDamage, hero), 14);
    EXPECT_EQ(rifle.getUpgradeValue(skills().WeaponDamage, hero, 1), 19);
    EXPECT_EQ(rifle.getUpgradeValue(skills().CooldownUpgrade, hero), 0);
    EXPECT_EQ(hero->GetPlayerClassSkill(), skills().PlayerClassSkillLight);
    EXPECT_FALSE(hero->HaveSkill("PLAYER_CLASS_SKILL_LIGHT"));
    EXPECT_FALSE(hero->HaveSkill("ROBOT_SKILL_STANDARD"));
}

TEST_F(Skills, ABotOwnsWhatItsRecordListsOrElseEverythingOfItsClass) {
    addBot({{"RAY_GUN", 3}, {"ROBOT_SKILL_HEAVY", 1}});
    addBot({});
    EXPECT_THAT(spawnCharacter(0)->getPlayerSkills().keys(), testing::ElementsAre("RAY_GUN"));

    const Ref<PlayerSkillsData> stray = spawnCharacter(5);
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("GHOST ID WRONG: 5")));
    EXPECT_EQ(stray->ghostPlayerID, 1);
    EXPECT_TRUE(stray->HaveSkill("DRAGON_GUN"));
    EXPECT_FALSE(stray->HaveSkill("ROBOT_SKILL_HEAVY"));
}

TEST_F(Skills, OnlyTheFirstLanguageSegmentOfAFormatIsTranslated) {
    skills().WeaponRange->ValueDisplayFormat = "+{0} <lang>GEMS</lang>, <lang>COINS</lang>";
    EXPECT_EQ(skills().WeaponRange->GetValueDisplayFormat(), "+{0} Gems, <lang>COINS</lang>");
}

TEST_F(Skills, AnUpgradeGivesAShareOfTheCurrentLevelStep) {
    const int step = hub().GetExperienceToLevel(2, true, -1);
    ASSERT_GT(step, 0);
    applyRemote(R"({"CardsRarity_Common": {"XpGainPercentage": "100,200"}})");
    EXPECT_EQ(skills().Grenade->priceList().getXpGainAtLevel(0), step);
    EXPECT_EQ(skills().Grenade->priceList().getXpGainAtLevel(9), 2 * step);
}

TEST_F(Skills, MeleeRowsHaveNoClipAndAWeaponCurveWithoutKeysIsNeutral) {
    const WeaponSpecs& bite = *WeaponConfig::getSpecs(WeaponIds::WEAPON_NPC_SPIDER_MELEE);
    EXPECT_EQ(bite.clipSize, -1);
    EXPECT_EQ(bite.bulletForce, 1);
    EXPECT_EQ(CurveSystem().GetValue(3), 1);
}

}  // namespace

}  // namespace corvane
