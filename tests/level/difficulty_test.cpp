#include "campaign/model/galaxy_campaign.h"
#include "engine/data/content.h"
#include "level/difficulty/difficulty_data.h"
#include "level/difficulty/difficulty_manager.h"
#include "support/catalogue_test.h"

namespace corvane {
namespace {

class Difficulty : public CatalogueTest {
protected:
    static DifficultyManager& manager() { return *hub().GetDifficultyManager(); }
};

TEST_F(Difficulty, GrowsWithTheMissionAndWithinItsChapter) {
    EXPECT_EQ(manager().getDifficultyCurveValue(1), 0);
    // Mission 11 is three quarters through its chapter, where the designer's curve is 0.7.
    EXPECT_NEAR(manager().getDifficultyCurveValue(11), 0.6626 * (0.5 * 0.7 + 0.75), 1e-3);
    EXPECT_EQ(manager().chartFor("5 10").values.size(), 15);
}

TEST_F(Difficulty, AChapterOfOnePlanetIsAtTheStartOfTheCurve) {
    Content::addFile("Tiny.yaml", "{type: GalaxyCampaign, Chapters: [{Missions: [{}]}, {Missions: [{}]}]}");
    typeInfo<GameData>().read(&hub(), parseJson(R"({"galaxyCampaign": "Tiny"})"), {});
    EXPECT_FLOAT_EQ(manager().getChapterProgressionCurveValue(2), 0.1f);
}

TEST_F(Difficulty, PastChaptersShiftTheCurveByAtMostHalf) {
    applyRemote(R"({"DifficultyBalance": {"GoodSectorPerformanceMultiplier": "0.25"}})");
    DifficultyData data;
    for (const auto [first, second] : {std::pair{1.0f, 0.4f}, {0.6f, 0.6f}, {0.9f, 0.9f}, {0.1f, 0.2f}}) {
        data.RegisterPlayerPerformance(first);
        data.RegisterPlayerPerformance(second);
        data.RegisterChapterFinished();
    }
    EXPECT_EQ(data.CurrentChapterNumber, 5);
    EXPECT_EQ(data.AmountOfGoodChapters, 2);
    EXPECT_EQ(data.AmountOfBadChapters, 1);
    EXPECT_FLOAT_EQ(data.GetPerformanceDifficultyModifier(40), 0.25f);
    EXPECT_NEAR(data.GetPerformanceDifficultyModifier(2), 0.0791 / 2, 1e-3);
}

TEST_F(Difficulty, BossesTakeTheirFactorByOrdinal) {
    applyRemote(R"({"DifficultyBalance": {"BossHealthMultiplier": "2,3", "HealthCurveMultiplier": "0.5"}})");
    for (const auto [planet, multiplier] : {std::pair{2, 0.5f}, {3, 1.0f}, {7, 1.5f}, {12, 1.5f}}) {
        hub().setSessionDataForLevel(planet - 1, hub().getCampaign()->getDefinedMission(planet));
        EXPECT_EQ(manager().GetHealthCurveMultiplier(), multiplier) << planet;
    }
}

}  // namespace

}  // namespace corvane
