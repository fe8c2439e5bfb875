/*
 * Checks how the campaign numbers its planets and chapters, unlocks chapters by stars and fills
 * missions with stars, for designed chapters and for those generated from chapter 12 on. Remote
 * settings come in through applyRemote() before the missions are asked for, and the tests then
 * read the resulting thresholds and star lists. Much of it concerns settings that are malformed or
 * out of range, and which designed values survive them.
 */
#include "campaign/model/galaxy_campaign.h"

#include <set>

#include "engine/core/random.h"
#include "level/mission/mission.h"
#include "level/stars/star_condition_script.h"
#include "support/catalogue_test.h"

namespace corvane {
namespace {

class Campaign : public CatalogueTest {
protected:
    Campaign() { addManager("EnemyConfig"); }

    static GalaxyCampaign& campaign() { return *hub().getCampaign(); }
};

TEST_F(Campaign, NumbersDesignedAndGeneratedPlanets) {
    struct Case {
        int planet, chapter;
        bool isBoss, isDerizi;
    };
    // Chapter 1 ends with the boss on planet 3, and generated chapters hold 8 planets with the
    // boss last: 63 to 70, then 71 to 78.
    for (const Case& c : {Case{1, 1, false, false},
                          {2, 1, false, false},
                          {3, 1, true, true},
                          {7, 2, true, false},
                          {62, 11, true, true},
                          {63, 12, false, false},
                          {70, 12, true, false},
                          {71, 13, false, false}}) {
        SCOPED_TRACE(c.planet);
        EXPECT_EQ(campaign().GetMissionChapterNumber(c.planet), c.chapter);
        EXPECT_EQ(campaign().IsBossFight(c.planet), c.isBoss);
        EXPECT_EQ(static_cast<bool>(campaign().GetBossFightConfig(c.planet)), c.isBoss);
        EXPECT_EQ(campaign().IsDeriziFightMission(c.planet), c.isDerizi);
        // Holds for planets without a boss too. With false, as further down, the text keys come
        // back instead of the name.
        EXPECT_FALSE(contains(campaign().GetBossName(c.planet, true), "#NOTFOUND#"));
    }
    // 63 + 2 x 8 = 79.
    EXPECT_EQ(campaign().GetChapterFirstPlanetNumber(14), 79);
    EXPECT_EQ(campaign().GetBossName(3, false), "BOSS_NAME_CHARACTERISTIC_DERIZI_BOSS_NAME_NICK_DERIZI");
}

TEST_F(Campaign, TheNextChapterWaitsForStars) {
    applyRemote(R"({"Chapter": {"GreenReach": "5", "DeriziDominion": "100"}})");
    EXPECT_EQ(campaign().GetPlayerCurrentMissionNumber(), 1);
    // The index counts from 0, so 2 means that the three missions of chapter 1 are done. With 4 of
    // the 5 stars the player stays on mission 3; the fifth star moves them to 4 and uncovers the
    // whole chapter, up to its last planet, 7.
    profile().highestCompletedLevelIndex = 2;
    profile().starsCount = 4;
    EXPECT_EQ(campaign().GetPlayerCurrentMissionNumber(), 3);
    EXPECT_FALSE(campaign().IsChapterDiscovered(2));
    profile().starsCount = 5;
    EXPECT_EQ(campaign().GetPlayerCurrentMissionNumber(), 4);
    EXPECT_TRUE(campaign().IsMissionDiscovered(7));

    EXPECT_EQ(campaign().GetAmountOfStarsToUnlockChapter(13), 124);
    // One star short of chapter 13, and enough for the 100 set above.
    profile().starsCount = 123;
    EXPECT_EQ(campaign().GetNextChapterToUnlockWithStars(), 13);
}

TEST_F(Campaign, RemoteThresholdsStandAsGivenAndAChapterWithoutOneKeepsItsOwn) {
    const int designed = campaign().GetAmountOfStarsToUnlockChapter(3);
    applyRemote(R"({"Chapter": {"GreenReach": "-5"}})");
    // A negative threshold is neither raised to 0 nor ignored.
    EXPECT_EQ(campaign().GetAmountOfStarsToUnlockChapter(2), -5);
    EXPECT_EQ(campaign().GetAmountOfStarsToUnlockChapter(3), designed);
}

TEST_F(Campaign, EveryMissionHasThreeDifferentStarsAndEndsAtThePod) {
    for (int chapter = 1; chapter <= 20; ++chapter) {
        // The vector is a copy that lives for the whole loop, whatever GetChapter hands back.
        for (const AssetRef<Mission>& mission : std::vector(campaign().GetChapter(chapter)->Missions)) {
            SCOPED_TRACE(toText(chapter) + mission->name());
            const auto& stars = mission->starConditionsList;
            ASSERT_EQ(stars.size(), 3);
            // Comparing each star with the next, and the last with the first, covers the three
            // possible pairs.
            for (int i = 0; i < 3; ++i) EXPECT_NE(stars[i].starConditionScript, stars[(i + 1) % 3].starConditionScript);

            const int end = static_cast<int>(mission->Objectives.size()) - 1;
            EXPECT_EQ(mission->Objectives[end].MainTemplate->name(), "ObjectiveReachTarget");
            for (int i = 0; i < end; ++i) {
                // Every required objective is linked to the last one exactly once and an optional
                // one not at all, so skipping it cannot hold up the end of the mission.
                EXPECT_EQ(std::ranges::count(mission->ObjectivesDependencies, ObjectiveDependency{i, end}),
                          mission->Objectives[i].IsOptional ? 0 : 1);
            }
        }
    }
}

TEST_F(Campaign, GeneratedContentDependsOnlyOnItsNumber) {
    // Seeds the shared random generator before collecting a chapter's texts and missions.
    // Different seeds must give the same text, so generation may not draw on that generator's
    // state.
    const auto describeChapter = [](int seed) {
        Random::seed(seed);
        std::string text = campaign().GetPlanetName(64) + campaign().GetRandomMissionHint(64);
        for (const AssetRef<Mission>& mission : std::vector(campaign().GetChapter(12)->Missions))
            text += toJson(toData(*mission));
        return text;
    };
    EXPECT_EQ(describeChapter(1), describeChapter(2));
    // Chapter 12 starts at planet 63, so planet 64 is its mission at index 1.
    EXPECT_EQ(campaign().GetChapter(12)->Missions[1]->PlanetType, campaign().GetPlanetType(64));
}

TEST_F(Campaign, RemoteStarsInSlotsThatDoNotExistAreSkipped) {
    // An entry reads slot, kind, parameter, type of mission. MaxSlots is the highest slot number
    // and not a count, so 2 allows slots 0 to 2, and the entries for 3 and -1 are dropped.
    applyRemote(R"({"GenerateStarConditions": {"Count": "5", "MaxSlots": "2",
        "StarCondition_0": "0,Finish Mission,0,0", "StarCondition_1": "1,LifeMaintain,0.125,0",
        "StarCondition_2": "2,AvoidOverheat,1,0", "StarCondition_3": "3,LifeMaintain,0.9,0",
        "StarCondition_4": "-1,LifeMaintain,0.9,0"}})");
    EXPECT_EQ(campaign().GetChapter(14)->Missions[0]->starConditionsList.at(1).starConditionParam, "0.125");
}

TEST_F(Campaign, RemoteStarsLoseTheSpacesOfTheirKindAndKeepToTheirKindOfMission) {
    // Entry 1 has too few fields and entry 4 no readable slot, so both are dropped. Entry 2 loses
    // the space in its kind and its surplus field. Entry 3 is of type 2, for boss missions.
    applyRemote(R"({"GenerateStarConditions": {"Count": "5", "MaxSlots": "2000000000",
        "StarCondition_0": "0,Finish Mission,0,0", "StarCondition_1": "1,LifeMaintain,0.5",
        "StarCondition_2": "1,Avoid Overheat,1,0,ignored", "StarCondition_3": "2,DefeatBossInTime,100,2",
        "StarCondition_4": "x,LifeMaintain,0.5,0"}})");
    const auto starsOf = [](const Mission& mission) {
        std::vector<std::string> stars;
        for (const StarCondition& star : mission.starConditionsList)
            stars.push_back(star.starConditionScript->remoteId + " " + star.starConditionParam);
        return stars;
    };
    const std::vector<AssetRef<Mission>> missions = campaign().GetChapter(14)->Missions;
    EXPECT_THAT(starsOf(*missions[0]), testing::ElementsAre("FinishMission 0", "AvoidOverheat 1"));
    EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("starCondition == null")));
    // Index 7 is the eighth and last mission of a generated chapter, the boss's, so slot 2 has a
    // star that fits.
    EXPECT_THAT(starsOf(*missions[7]),
                testing::ElementsAre("FinishMission 0", "AvoidOverheat 1", "DefeatBossInTime 100"));
}

TEST_F(Campaign, ACandidateOfAnUnknownTypeIsTakenWhenDrawnButNotByTheScan) {
    // Slot 1 has two candidates. When AvoidOverheat is drawn it is taken in spite of its type 9,
    // giving two stars. When the boss's star is drawn for an ordinary mission, the search for a
    // replacement does not accept type 9, and one star remains.
    applyRemote(R"({"GenerateStarConditions": {"Count": "3", "MaxSlots": "1",
        "StarCondition_0": "0,LifeMaintain,0.5,9", "StarCondition_1": "1,DefeatBossInTime,100,2",
        "StarCondition_2": "1,AvoidOverheat,1,9"}})");
    std::set<std::size_t> starCounts;
    for (int chapter = 14; chapter <= 16; ++chapter) {
        for (const AssetRef<Mission>& mission : std::vector(campaign().GetChapter(chapter)->Missions)) {
            const auto& stars = mission->starConditionsList;
            ASSERT_FALSE(stars.empty());
            EXPECT_EQ(stars[0].starConditionScript->remoteId, "LifeMaintain");
            if (mission->IsBossFight()) continue;
            // Drawn, the boss's star is barred, and the scan passes over the other.
            if (stars.size() > 1) EXPECT_EQ(stars[1].starConditionScript->remoteId, "AvoidOverheat");
            starCounts.insert(stars.size());
        }
    }
    // Over three chapters both outcomes of the draw must turn up.
    EXPECT_THAT(starCounts, testing::ElementsAre(1, 2));
    EXPECT_THAT(takeErrors(), testing::Each(testing::HasSubstr("starCondition == null")));
}

// The campaign shares the spare stars out among the generated chapters by it.
TEST_F(Campaign, ARemoteStarsRequirementOfNoStarsLeavesTheDesignedOne) {
    const int designed = campaign().GetAmountOfStarsToUnlockChapter(14);
    applyRemote(R"({"GenerateStarConditions": {"GeneratedChaptersStarsRequirement": "0"}})");
    EXPECT_EQ(campaign().GetAmountOfStarsToUnlockChapter(14), designed);
    profile().starsCount = 500;
    EXPECT_GT(campaign().GetNextChapterToUnlockWithStars(), 13);
}

TEST_F(Campaign, ANegativeNumberOfRemoteSlotsKeepsTheDesignedStars) {
    // -2 is below the -1 that makes an empty table, and here the designed three stars stay.
    applyRemote(R"({"GenerateStarConditions": {"Count": "1", "MaxSlots": "-2"}})");
    EXPECT_EQ(campaign().GetChapter(14)->Missions[0]->starConditionsList.size(), 3);
}

// Only a count of exactly 0 keeps the designed table, and -1 slots make a table of none.
TEST_F(Campaign, ANegativeRemoteStarCountOrNoSlotsLeaveGeneratedMissionsWithoutStars) {
    // In the first setting no entry is read for the slots. In the second there are -1 + 1 = 0
    // slots, so the candidate for slot 0 has nowhere to go.
    for (const std::string remote : {R"("Count": "-1", "MaxSlots": "2")",
                                     R"("Count": "1", "MaxSlots": "-1", "StarCondition_0": "0,LifeMaintain,0.5,0")"}) {
        applyRemote(R"({"GenerateStarConditions": {)" + remote + "}}");
        EXPECT_THAT(campaign().GetChapter(14)->Missions[0]->starConditionsList, testing::IsEmpty()) << remote;
        takeErrors();
    }
}

TEST_F(Campaign, RemoteStarsPastAGapInTheirNumbersAreRead) {
    // A Count of 8 reads the numbers 0 to 7 and steps over those that are absent. Number 8 is past
    // the end and 07 is not the name looked for; either would add a second candidate to slot 1.
    applyRemote(R"({"GenerateStarConditions": {"Count": "8", "MaxSlots": "1",
        "StarCondition_0": "0,LifeMaintain,0.5,0", "StarCondition_7": "1,AvoidOverheat,1,0",
        "StarCondition_8": "1,LifeMaintain,0.9,0", "StarCondition_07": "1,LifeMaintain,0.9,0"}})");
    const std::vector<StarCondition> stars = campaign().GetChapter(14)->Missions[0]->starConditionsList;
    ASSERT_EQ(stars.size(), 2);
    EXPECT_EQ(stars[1].starConditionScript->remoteId, "AvoidOverheat");
    EXPECT_THAT(takeErrors(), testing::Each(testing::HasSubstr("starCondition == null")));
}

TEST_F(Campaign, RemoteMissionDataReplacesWholeStarsAndSkipsBadEntries) {
    applyRemote(
        R"({"MissionData": {"Dustfall": "0,AvoidOverheat,1|0,LifeMaintain,0.7|1,AvoidOverheat,1,2|3,LifeMaintain,1|1,Nope,1"}})");
    // The errors are taken before the mission is looked at, so the entries were already read by
    // applyRemote(). Of the bad ones just the unknown kind is reported.
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("Wrong inStarConditionString: 'Nope'")));
    const std::vector<StarCondition>& stars = campaign().GetFirstMission()->starConditionsList;
    // Of the two entries for slot 0 the later one wins, with both its kind and its parameter. Slot
    // 1 keeps its designed star, because one entry for it has a field too many and the other an
    // unknown kind.
    EXPECT_EQ(stars[0].starConditionScript->remoteId, "LifeMaintain");
    EXPECT_EQ(stars[0].starConditionParam, "0.7");
    EXPECT_EQ(stars[1].starConditionScript->remoteId, "KillsWithWeapon");
}

}  // namespace

}  // namespace corvane
