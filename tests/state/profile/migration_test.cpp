/*
 * Checks what loading does to a saved profile: the steps that lift old versions to 13, and the
 * repairs made whatever the version. Most tests load a short JSON profile through loadVersion and
 * then read the hub, the profile or its saved form. Fields left out of the JSON take their
 * defaults, so a test names just the ones it is about. Each load replaces the profile of the one
 * before, which lets a loop compare neighbouring versions.
 */
#include "rewards/trophies/corvane_trophies.h"
#include "stored_text.h"

namespace corvane {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class ProfileMigration : public StoredProfileTest {
protected:
    // The fields are pasted in after a comma, so they must be JSON members without outer braces
    // and must not be empty. A failed load ends this function but not the test that called it.
    static void loadVersion(int version, std::string_view fields) {
        ASSERT_TRUE(load(fmt::format(R"({{"saveDataVersion":{},{}}})", version, fields)));
    }
};

TEST_F(ProfileMigration, ANewProfileHasItsStartingValues) {
    EXPECT_THAT(hub().getPlayerName(), testing::MatchesRegex("PLAYER[1-9][0-9]{5}"));
    const DataNode saved = parseJson(profile().convertToJsonBytes());
    const DataNode expected = parseJson(R"({"saveDataVersion":13,"level":1,"levelRewardGiven":3,"sessionCount":0,
        "highestCompletedLevelIndex":-1,"lastDailyReward":-1,"liveEventEndTimestamp":-1,"lastTournamentEndTimestamp":-1,
        "guarantedCompletedSectorHint":-1,"MsxVolume":0.85,"SfxVolume":0.85,"soundEnabled":true,"musicEnabled":true,
        "controlsType":1,"equippedActiveSkills":[-1,-1,-1],"shouldShowGalaxyResetPopup":false,"lastCinematicSector":1,
        "profileCreationTimestamp":1800000000,"subscriptionData":null})");
    // Just the listed keys are compared, so a new field in the profile does not break this test.
    for (const auto& [key, value] : expected.entries()) EXPECT_EQ(saved.at(key), value) << key;

    EXPECT_THAT(
        hub().GetBoughtSkillsIds(),
        testing::IsSupersetOf({"DECREASE_ITEMS_COOLDOWN_STANDARD", "FASTER_MOVEMENT_STANDARD",
                               "PLAYER_CLASS_SKILL_STANDARD", "ASSAULT_RIFLE", "GRENADE", "HEALTH_PACK", "TURRET"}));
    EXPECT_THAT(hub().GetBoughtSkillsIds(), Not(Contains("CHARGE")));
    EXPECT_EQ(profile().freeChests.size(), 2u);
    EXPECT_EQ(profile().TrophiesData().size(), hub().getTrophies()->TrophiesDictionary.size());
}

TEST_F(ProfileMigration, EachStepTouchesOnlyTheVersionsUpToItsOwn) {
    struct Step {
        int lastVersion;
        const char *key, *before, *after;
    };
    // Each row names the last version its step still changes. A level of 5 becomes 1 when loaded
    // from version 2 but stays 5 from version 3. The value before must differ from the one after,
    // or the row would prove nothing; the coins show that unrelated data survives.
    const Step steps[] = {{0, "crystals", "5", "0"},
                          {1, "totalNumberOfPurchasedIAPS", "5", "0"},
                          {2, "level", "5", "1"},
                          {3, "SfxVolume", "0.5", "0.85"},
                          {5, "lastTournamentEndTimestamp", "5", "-1"},
                          {7, "verifiedPurchasesIds", R"(["a","b","a"])", R"(["a","b"])"},
                          {9, "highestCompletedLevelIndex", "5", "-1"},
                          {9, "collectedStars", "[7]", "[]"},
                          {9, "shouldShowGalaxyResetPopup", "false", "true"},
                          {10, "dailyRewardChest", "5", "0"},
                          {11, "CorvaneClassEquipped", "2", "0"}};
    for (const Step& step : steps) {
        for (const int version : {step.lastVersion, step.lastVersion + 1}) {
            loadVersion(version, fmt::format(R"("coins":40,"{}":{})", step.key, step.before));
            const DataNode saved = parseJson(profile().convertToJsonBytes());
            EXPECT_EQ(toJson(saved.at(step.key)), version == step.lastVersion ? step.after : step.before)
                << step.key << " from version " << version;
            EXPECT_EQ(profile().saveDataVersion, 13);
            EXPECT_EQ(hub().getCoins(), 40);
        }
    }
}

TEST_F(ProfileMigration, OldBinaryDataGoesBeforeVersion13) {
    for (const int version : {12, 13}) {
        // The texts are written again for each version, because the load from version 12 empties
        // them.
        for (const char* key : {"leaderboards", "ANDROIDNOTS"}) settings().setText(key, "old");
        loadVersion(version, R"("level":1)");
        for (const char* key : {"leaderboards", "ANDROIDNOTS"})
            EXPECT_EQ(settings().getText(key), version == 13 ? "old" : "");
    }
}

TEST_F(ProfileMigration, ItemsOnceUnlockedByLevelBecomeOwned) {
    // Level 13 earns the first three items but not HEALTH_REGENERATION, so ownership follows the
    // level reached and is not given for everything.
    loadVersion(7, R"("level":13)");
    EXPECT_THAT(hub().GetBoughtSkillsIds(), testing::IsSupersetOf({"LIFE_LEECH", "FLAMETHROWER", "DAMAGE_ABSORBTION"}));
    EXPECT_THAT(hub().GetBoughtSkillsIds(), Not(Contains("HEALTH_REGENERATION")));
}

TEST_F(ProfileMigration, OldSkillsHandTheirLevelsAndCardsToTheClassSkills) {
    // Version 7 passes through more steps than version 11 and must end with the same numbers, so a
    // level or card count handed over must not be added twice.
    for (const int version : {7, 11}) {
        loadVersion(version, R"("level":3,"boughtSkillsIds":["INCREASED_HEALTH"],
            "json_skills":[{"id":"INCREASED_HEALTH","value":4}],"json_tokens":[{"id":"INCREASED_HEALTH","value":9}])");
        EXPECT_EQ(hub().getSkillLevel("PLAYER_CLASS_SKILL_STANDARD"), 4) << version;
        EXPECT_EQ(hub().getTokenCount("PLAYER_CLASS_SKILL_STANDARD"), 9) << version;
    }
}

TEST_F(ProfileMigration, OnlyAReplacedSkillGetsRecordsWithNothingInThem) {
    EXPECT_THAT(profile().skills, testing::IsEmpty());

    loadVersion(11, R"("boughtSkillsIds":["FASTER_MOVEMENT"],"json_tokens":[{"id":"FASTER_MOVEMENT","value":0}])");
    // The old skill had no level record and 0 cards, yet its replacement gets an entry with 0 in
    // both lists. A new profile, checked above, has no skill records.
    const SavedLevelString replacement{"FASTER_MOVEMENT_STANDARD", 0};
    EXPECT_THAT(profile().skills, testing::ElementsAre(replacement));
    EXPECT_THAT(profile().tokens, Contains(replacement));
}

TEST_F(ProfileMigration, BoughtCardsAreRecoveredFromTheirTrophy) {
    // The trophy's progress of 6 wins over the stored count of 2.
    loadVersion(8,
                R"("BoughtCardsCount":2,"trophiesData":{"keys":["TROPHY_BUY_CARDS_GOLD"],"values":[{"Progress":6}]})");
    EXPECT_EQ(hub().GetBoughtCardsCount(), 6);
}

TEST_F(ProfileMigration, ThePlayersClockIsMeasuredAgainAfterTwoDaysAway) {
    // The data is already at version 13, so this happens on loading and not as a version step. One
    // day away keeps the offset of 3600 seconds; three days reset it to 0.
    for (const int days : {1, 3}) {
        loadVersion(13, fmt::format(R"("playerTimeDiff":3600,"lastLoginTimestamp":{})", kStartOfClock - days * 86400));
        EXPECT_EQ(profile().playerTimeDiff, days == 1 ? 3600 : 0);
    }
}

TEST_F(ProfileMigration, ValuesThatWouldIndexOutsideTablesAreRepaired) {
    // Again no version step is involved: values out of range fall back to a default instead of
    // reaching a table lookup.
    loadVersion(13,
                R"("level":-4,"activeWeapon":900,"CorvaneClassEquipped":7,"equippedActiveSkills":[99],"rankLevel":-2)");
    EXPECT_EQ(hub().getPlayerLevel(), 1);
    EXPECT_EQ(profile().activeWeapon, WeaponIds::WEAPON_PLAYER_DEFAULT);
    EXPECT_EQ(hub().GetCorvaneClassEquipped(), 0);
    EXPECT_EQ(hub().getPlayerRankLevel(), 0);
    EXPECT_THAT(hub().getActiveSkills(), testing::Each(SkillIds::PLAYER_SKILL_NONE));

    // This is the largest int, so adding one to it would overflow. The index is capped on loading,
    // which keeps the mission number derived from it in range.
    loadVersion(13, R"("highestCompletedLevelIndex":2147483647)");
    EXPECT_EQ(hub().topMissionNumber(), 100'001);
}

TEST_F(ProfileMigration, ABalanceBelowZeroIsSetToZeroWithAnError) {
    // Each negative balance gets its own error naming the amount found, down to the smallest int.
    // Revives and the total of gems are valid and stay as they were.
    loadVersion(13, R"("coins":-5,"gems":-500,"crystals":-2147483648,"revivesToUse":2,"totalGems":80)");
    EXPECT_EQ(hub().getCoins(), 0);
    EXPECT_EQ(hub().getGems(), 0);
    EXPECT_EQ(hub().getCrystals(), 0);
    EXPECT_EQ(hub().getUsableRevives(), 2);
    EXPECT_EQ(hub().getSpendGems(), 80);
    EXPECT_THAT(takeErrors(),
                testing::ElementsAre(HasSubstr("-5 coins"), HasSubstr("-500 gems"), HasSubstr("-2147483648 crystals")));

    // The repaired profile is written while frames run, so the stored copy is read after them.
    runFrames();
    EXPECT_EQ(ProfileFormat::read(stored()).gems, 0) << "and saved so";
}

}  // namespace
}  // namespace corvane
