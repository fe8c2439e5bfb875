/*
 * Checks how the difficulty curve is computed and turned into health and damage factors for
 * enemies. The curve is a logarithm of the mission number times a term for the place within the
 * chapter, shifted by how well past chapters went; a factor is 1 plus the curve times a
 * multiplier. Tests serve the constants through the remote configuration, choose a mission and
 * compare the results with numbers worked out by hand. Constants out of range are expected to fall
 * back to defaults with one logged error, and unusable factors to 1.
 */
#include <map>
#include <tuple>

#include "campaign/model/galaxy_campaign.h"
#include "engine/core/text.h"
#include "engine/data/content.h"
#include "level/difficulty/difficulty_data.h"
#include "level/difficulty/difficulty_manager.h"
#include "support/catalogue_test.h"

namespace corvane {
namespace {

// Mission 11 is three quarters through its chapter, where the designer's curve is 0.7.
constexpr double kCurveAtMission11 = 0.6626 * (0.5 * 0.7 + 0.75);

class Difficulty : public CatalogueTest {
protected:
    static DifficultyManager& manager() { return *hub().GetDifficultyManager(); }

    // Missions are numbered from 1 here, while the session's level counts from 0: mission 11 is
    // level 10.
    static void playMission(int number) {
        hub().setSessionDataForLevel(number - 1, hub().getCampaign()->getDefinedMission(number));
    }

    /// Serves the difficulty balance's remote values.
    void applyBalance(const std::map<std::string, std::string>& values) {
        std::vector<std::string> items;
        // Both name and value are put in quotes, so numbers travel as strings:
        // HealthCurveMultiplier and 0 become "HealthCurveMultiplier": "0". Nothing is escaped, so
        // a value must not contain a quote.
        for (const auto& [name, text] : values) items.push_back('"' + name + R"(": ")" + text + '"');
        applyRemote(R"({"DifficultyBalance": {)" + join(items, ", ") + "}}");
    }
};

TEST_F(Difficulty, GrowsWithTheMissionAndWithinItsChapter) {
    // At mission 1 the logarithm is taken of (constant + 1) / (constant + 1), which is 1, so the
    // curve starts at 0.
    EXPECT_EQ(manager().getDifficultyCurveValue(1), 0);
    EXPECT_NEAR(manager().getDifficultyCurveValue(11), kCurveAtMission11, 1e-3);
    // The missions from the first up to the target's reach beyond it, even for a target before the first.
    for (const auto& [arguments, first, count] : {std::tuple{"5 10", 1, 15}, {"-3 10", 1, 7}, {"-3 2", 1, 11}}) {
        // A target of 5 with a reach of 10 ends at mission 15, and -3 with 10 ends at 7. For -3
        // with 2 the sum is -1, before the first mission, and the chart still holds 11 missions.
        const DifficultyManager::Chart chart = manager().chartFor(arguments);
        EXPECT_EQ(chart.firstMission, first) << arguments;
        EXPECT_EQ(chart.values.size(), count) << arguments;
    }
}

TEST_F(Difficulty, AChapterOfOnePlanetIsAtTheStartOfTheCurve) {
    Content::addFile("Tiny.yaml", "{type: GalaxyCampaign, Chapters: [{Missions: [{}]}, {Missions: [{}]}]}");
    // Mission 2 is the sole mission of the second chapter, both its first and its last, and it has
    // to read the curve at its start, 0.1.
    typeInfo<GameData>().read(&hub(), parseJson(R"({"galaxyCampaign": "Tiny"})"), {});
    EXPECT_FLOAT_EQ(manager().getChapterProgressionCurveValue(2), 0.1f);
}

TEST_F(Difficulty, PastChaptersShiftTheCurveByAtMostHalf) {
    applyRemote(R"({"DifficultyBalance": {"GoodSectorPerformanceMultiplier": "0.25"}})");
    DifficultyData data;
    // The chapters average 0.7, 0.6, 0.9 and 0.15, which makes two good ones, one bad one and one
    // that is neither.
    for (const auto [first, second] : {std::pair{1.0f, 0.4f}, {0.6f, 0.6f}, {0.9f, 0.9f}, {0.1f, 0.2f}}) {
        data.RegisterPlayerPerformance(first);
        data.RegisterPlayerPerformance(second);
        data.RegisterChapterFinished();
    }
    EXPECT_EQ(data.CurrentChapterNumber, 5);
    EXPECT_EQ(data.AmountOfGoodChapters, 2);
    EXPECT_EQ(data.AmountOfBadChapters, 1);
    // Two good chapters less one bad one leave one step of 0.25. At mission 2 the curve itself is
    // only 0.0791, so there the shift is cut to half of that.
    EXPECT_FLOAT_EQ(data.GetPerformanceDifficultyModifier(40), 0.25f);
    EXPECT_NEAR(data.GetPerformanceDifficultyModifier(2), 0.0791 / 2, 1e-3);
}

TEST_F(Difficulty, BossesTakeTheirFactorByOrdinal) {
    applyRemote(R"({"DifficultyBalance": {"BossHealthMultiplier": "2,3", "HealthCurveMultiplier": "0.5"}})");
    // Planet 2 has no boss and keeps the plain 0.5. Planet 3 takes the first factor, 0.5 * 2, and
    // planet 7 the second, 0.5 * 3. Planet 12 is past the end of the list and takes the last
    // factor again.
    for (const auto [planet, multiplier] : {std::pair{2, 0.5f}, {3, 1.0f}, {7, 1.5f}, {12, 1.5f}}) {
        hub().setSessionDataForLevel(planet - 1, hub().getCampaign()->getDefinedMission(planet));
        EXPECT_EQ(manager().GetHealthCurveMultiplier(), multiplier) << planet;
    }
}

TEST_F(Difficulty, NonsenseRemoteConstantsGiveWayToTheirDefaults) {
    // The shipped configuration differs from the built-in defaults, to which a refused value falls back: each row
    // serves those defaults but for one value.
    const std::map<std::string, std::string> defaults = {
        {"LambdaSmoothingConstant", "20"},
        {"LambdaLogarithmBase", "1.8"},
        {"SystemProgressionSmoothingConstant", "0.5"},
        {"HealthCurveMultiplier", "0.3"},
        {"DamageCurveMultiplier", "1.4"},
        {"BossHealthMultiplier", "1"},
        {"BossDamageMultiplier", "1"},
        {"GoodSectorPerformanceMultiplier", "0.25"},
        {"BadSectorPerformanceMultiplier", "0.25"},
        {"PlayerTargetPerformanceMax", "0.6"},
        {"PlayerTargetPerformanceMin", "0.2"},
    };
    // A logarithm needs a positive base other than 1, and a base below 1 would make the curve fall
    // with the mission. A smoothing constant of -1 would divide by constant + 1 = 0. The value
    // 3.4e38 lies just below the largest float.
    const std::pair<std::string, std::string> nonsense[] = {
        {"LambdaLogarithmBase", "-1000.5"},
        {"LambdaLogarithmBase", "0"},
        {"LambdaLogarithmBase", "1"},
        {"LambdaLogarithmBase", "0.5"},
        {"LambdaSmoothingConstant", "-1000.5"},
        {"LambdaSmoothingConstant", "-1"},
        {"SystemProgressionSmoothingConstant", "-1000.5"},
        {"SystemProgressionSmoothingConstant", "3.4e38"},
        {"HealthCurveMultiplier", "-1000.5"},
        {"DamageCurveMultiplier", "-1000.5"},
    };
    for (const auto& [attribute, value] : nonsense) {
        std::map<std::string, std::string> served = defaults;
        served[attribute] = value;
        applyBalance(served);
        playMission(11);
        // One good chapter and one bad one, which cancel out, and then one in between.
        DifficultyData& history = profile().difficultyData;
        // With both weights at 0.25 the two chapters give 0.25 - 0.25 = 0, and 0.4 lies between
        // the bars of 0.2 and 0.6. The shift is therefore 0 and the curve can be compared with the
        // bare constant.
        history.AmountOfGoodChapters = history.AmountOfBadChapters = 1;
        history.RegisterPlayerPerformance(0.4f);
        history.RegisterChapterFinished();

        const std::string row = attribute + " " + value;
        EXPECT_NEAR(manager().calculateDifficultyCurve(11), kCurveAtMission11, 1e-3) << row;
        // The curve is about 0.729, so health comes to about 1.219 and damage to about 2.020.
        EXPECT_NEAR(hub().getHealthDifficultyMultiplier(), 1 + kCurveAtMission11 * 0.3, 1e-3) << row;
        EXPECT_NEAR(hub().getDamageDifficultyMultiplier(), 1 + kCurveAtMission11 * 1.4, 1e-3) << row;
        // ElementsAre allows exactly one error, so a refused value must be reported once, however
        // many of the calls above use it.
        EXPECT_THAT(takeErrors(),
                    testing::ElementsAre(testing::HasSubstr("out of range: DifficultyBalance " + attribute)))
            << row;
        relaunch();
    }
}

TEST_F(Difficulty, RemoteConstantsAtTheEdgesOfWhatTheyCanMeanAreKept) {
    // curve, health factor and damage factor at mission 11, where the logarithm is 0.6626 and the chapter 0.7.
    const std::tuple<std::string, std::string, float, float> edges[] = {
        {"SystemProgressionSmoothingConstant", "-1", 0.6626f * 0.8f, 1 + 0.6626f * 0.8f * 0.3f},
        {"SystemProgressionSmoothingConstant", "0", 0.6626f, 1 + 0.6626f * 0.3f},
        {"SystemProgressionSmoothingConstant", "2", 0.6626f * 1.4f, 1 + 0.6626f * 1.4f * 0.3f},
        {"HealthCurveMultiplier", "0", kCurveAtMission11, 1},
        // The logarithm of (constant + mission) / (constant + 1) is 0 at the first mission for any constant above -1.
        {"LambdaSmoothingConstant", "-0.5", 5.1796f * 1.1f, 1 + 5.1796f * 1.1f * 0.3f},
    };
    // The chapter's part of the curve is 1 + constant * (0.7 - 0.5), which gives 0.8, 1 and 1.4
    // for constants of -1, 0 and 2. With a smoothing constant of -0.5 the logarithm is that of
    // 10.5 / 0.5 = 21, which is 5.1796 to the base 1.8.
    for (const auto& [attribute, value, curve, health] : edges) {
        std::map<std::string, std::string> served = {{"LambdaSmoothingConstant", "20"},
                                                     {"LambdaLogarithmBase", "1.8"},
                                                     {"SystemProgressionSmoothingConstant", "0.5"},
                                                     {"HealthCurveMultiplier", "0.3"}};
        served[attribute] = value;
        applyBalance(served);
        playMission(11);
        const std::string row = attribute + " " + value;
        EXPECT_NEAR(manager().calculateDifficultyCurve(11), curve, 1e-3) << row;
        EXPECT_NEAR(hub().getHealthDifficultyMultiplier(), health, 1e-3) << row;
        // No error may be logged, which shows that the value was accepted and not replaced.
        EXPECT_THAT(takeErrors(), testing::IsEmpty()) << row;
        relaunch();
    }
}

TEST_F(Difficulty, ChaptersAreJudgedAndWeighedByWhateverTheRemoteConfigurationSays) {
    // A negative weight or a bar outside 0 to 1 is the designer's to choose: the shift stays within half the curve.
    applyBalance({{"GoodSectorPerformanceMultiplier", "-0.1"},
                  {"BadSectorPerformanceMultiplier", "-0.2"},
                  {"PlayerTargetPerformanceMax", "1.5"},
                  {"PlayerTargetPerformanceMin", "-1"}});
    DifficultyData data;
    // Even a perfect 1.0 misses the bar of 1.5, and 0.0 is still above -1, so neither chapter is
    // counted as good or bad.
    for (const float performance : {1.0f, 0.0f}) {
        data.RegisterPlayerPerformance(performance);
        data.RegisterChapterFinished();
    }
    EXPECT_EQ(data.AmountOfGoodChapters, 0);
    EXPECT_EQ(data.AmountOfBadChapters, 0);

    data.AmountOfGoodChapters = data.AmountOfBadChapters = 1;
    // Good chapters add their weight and bad ones subtract theirs, so the negative weight of -0.2
    // turns into a gain: -0.1 + 0.2 = 0.1.
    EXPECT_FLOAT_EQ(data.GetPerformanceDifficultyModifier(40), -0.1f + 0.2f);
    data.AmountOfGoodChapters = 30;
    // Thirty good chapters would come to -3 + 0.2 = -2.8, so the limit of half the curve applies,
    // here on the negative side.
    EXPECT_FLOAT_EQ(data.GetPerformanceDifficultyModifier(40), -manager().getDifficultyCurveValue(40) / 2);
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_F(Difficulty, AFactorThatIsNoNumberOrBelowZeroLeavesEnemiesAsTheyAre) {
    applyRemote(R"({"DifficultyBalance": {"HealthCurveMultiplier": "3.4e38", "DamageCurveMultiplier": "3.4e38",
                                          "BossHealthMultiplier": "1", "BossDamageMultiplier": "1"}})");
    playMission(62);
    // The multiplier is so close to the largest float that a curve above 1 takes the product to
    // infinity. With a smaller curve the checks below would prove nothing.
    ASSERT_GT(manager().getDifficultyCurveValue(62), 1);
    EXPECT_EQ(hub().getHealthDifficultyMultiplier(), 1) << "the product overflows";
    EXPECT_EQ(hub().getDamageDifficultyMultiplier(), 1);

    relaunch();
    typeInfo<DifficultyManager>().read(&manager(), parseJson(R"({"ChapterProgressionCurve": -50})"), {});
    playMission(11);
    // With a multiplier of 0.3 a curve of -5 already gives 1 - 1.5 = -0.5, a factor below zero,
    // for which 1 is used instead.
    EXPECT_LT(manager().calculateDifficultyCurve(11), -5);
    EXPECT_EQ(hub().getHealthDifficultyMultiplier(), 1);
    EXPECT_EQ(hub().getDamageDifficultyMultiplier(), 1);
}

}  // namespace

}  // namespace corvane
