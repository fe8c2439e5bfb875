/*
 * Works out the difficulty of a mission from a logarithm that grows over the campaign and a curve
 * that swings within each chapter, and gives separate damage and health factors with extra ones
 * for boss levels. The constants are read from remote config at the start and again whenever the
 * active scene changes, each with a default and, where a bad value would break the curve, a
 * permitted range. The curve value and the boss index are remembered for the mission or level last
 * asked for. Console commands chart the curve.
 */
#include "level/difficulty/difficulty_manager.h"

#include <cmath>
#include <limits>

#include "campaign/model/galaxy_campaign.h"
#include "devtools/windows/difficulty_debug_display.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/console_command_manager.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr std::string_view kRemoteResource = "DifficultyBalance";
constexpr int kDefaultChartReach = 10;

}  // namespace

void DifficultyManager::describe(Type<DifficultyManager>& type) {
    DESCRIBE_FIELDS(type, ChapterProgressionCurve);
    DESCRIBE_STATE(type, damageCurveMultiplier, healthCurveMultiplier);
}

void DifficultyManager::onStart() {
    updateVariables();
    // The direct call above covers the scene that is already active; the event covers later
    // changes.
    Scenes::activeChanged().add(this, &DifficultyManager::updateVariables);
    ConsoleCommandManager::RegisterConsoleCommand(
        "diffChart", {this, &DifficultyManager::showDebugDifficultyChart},
        "Shows debug difficulty info chart, a = targetLevel (defaults to current level), b = number of surrounding "
        "levels (defaults to 10), call: diffchart [a] [b]");
    ConsoleCommandManager::RegisterConsoleCommand("diffChartOff", {this, &DifficultyManager::hideDebugDifficultyChart},
                                                  "Hides debug difficulty info chart");
}

void DifficultyManager::updateVariables() {
    // The constants of the curve and its factors are taken only where the curve stays a number of 0 or more:
    // outside, enemies would get no health or negative health, or have their hits heal.
    const auto read = [](std::string_view attribute, float fallback, float lowest, float highest) {
        return RemoteConfigManager::GetResourceAttributeWithin(kRemoteResource, attribute, fallback, lowest, highest);
    };
    const auto readAny = [](std::string_view attribute, float fallback) -> float {
        return RemoteConfigManager::GetResourceAttribute(kRemoteResource, attribute, fallback);
    };
    // The largest finite float: it sets no practical upper limit but leaves out infinity.
    constexpr float kAny = std::numeric_limits<float>::max();
    // The logarithm grows from 0 at the first mission only with a base above 1 and a constant above -1.
    LambdaSmoothingConstant =
        read("LambdaSmoothingConstant", kDefaultLambdaSmoothing, std::nextafter(-1.0f, 0.0f), kAny);
    // `nextafter` gives the smallest float above 1. At exactly 1 the logarithm of the base would
    // be 0, and `getLambdaFunctionValue` divides by it.
    LambdaLogarithmBase = read("LambdaLogarithmBase", kDefaultLogarithmBase, std::nextafter(1.0f, 2.0f), kAny);
    // A chapter is flat at 0, rises from nothing to twice the logarithm at 2 and falls so at -2; beyond either end,
    // one end of every chapter would fall below 0.
    SystemProgressionSmoothingConstant = read("SystemProgressionSmoothingConstant", kDefaultProgressionSmoothing,
                                              -kLargestProgressionSmoothing, kLargestProgressionSmoothing);
    damageCurveMultiplier = read("DamageCurveMultiplier", kDefaultDamageMultiplier, 0, kAny);
    healthCurveMultiplier = read("HealthCurveMultiplier", kDefaultHealthMultiplier, 0, kAny);
    // These only sort chapters into good and bad ones and weigh them, within half the curve either way.
    PlayerTargetPerformanceMax = readAny("PlayerTargetPerformanceMax", kDefaultGoodPerformance);
    PlayerTargetPerformanceMin = readAny("PlayerTargetPerformanceMin", kDefaultBadPerformance);
    GoodSectorPerformanceMultiplier = readAny("GoodSectorPerformanceMultiplier", kDefaultChapterModifier);
    BadSectorPerformanceMultiplier = readAny("BadSectorPerformanceMultiplier", kDefaultChapterModifier);
    // The default of a single 1 leaves bosses with the ordinary damage, and the same holds for
    // health below.
    bossDamageMultipliers =
        RemoteConfigManager::GetNonNegativeResourceAttributeArray<float>(kRemoteResource, "BossDamageMultiplier", {1});
    bossHealthMultipliers =
        RemoteConfigManager::GetNonNegativeResourceAttributeArray<float>(kRemoteResource, "BossHealthMultiplier", {1});
}

// The chapter curve swings around the logarithm: with a logarithm of 2 and a swing of 1, curve
// values of 0, 0.5 and 1 give 1, 2 and 3. At 0.5 the result is the logarithm itself, whatever the
// swing.
float DifficultyManager::calculateDifficultyCurve(int missionNumber) const {
    const float lambda = getLambdaFunctionValue(missionNumber);
    const float swing = SystemProgressionSmoothingConstant;
    return lambda * getChapterProgressionCurveValue(missionNumber) * swing + lambda * (1 - swing / 2);
}

float DifficultyManager::getDifficultyCurveValue(int missionNumber) {
    // Only one mission is remembered: asking repeatedly for the same one costs a single
    // calculation, while a change of mission calculates again.
    if (missionNumber != _cachedDifficultyLevel) {
        _cachedDifficultyMultiplier = calculateDifficultyCurve(missionNumber);
        _cachedDifficultyLevel = missionNumber;
    }
    return _cachedDifficultyMultiplier;
}

// Dividing by the logarithm of the base converts the natural logarithm to that base. With a
// constant of 1 and a base of 2, mission 7 gives 8 / 2 = 4 and so 2. Mission 1 makes the fraction
// 1 and the result 0. Missions count from 1; lower numbers could make the fraction 0 or negative.
float DifficultyManager::getLambdaFunctionValue(int missionNumber) const {
    return std::log((LambdaSmoothingConstant + missionNumber) / (LambdaSmoothingConstant + 1)) /
           std::log(LambdaLogarithmBase);
}

float DifficultyManager::getChapterProgressionCurveValue(int missionNumber) const {
    const GalaxyCampaign& campaign = *GameData::Instance()->getCampaign();
    const int first = campaign.GetChapterFirstPlanetNumber(campaign.GetMissionChapterNumber(missionNumber));
    // The last planet belongs to the chapter, hence the - 1: a chapter of five starting at 6 ends
    // at 10, and mission 8 lies at 0.5 on the curve.
    const int last = first + campaign.GetMissionChapterPlanetsCount(missionNumber) - 1;
    return ChapterProgressionCurve.evaluate(inverseLerp(first, last, missionNumber));
}

float DifficultyManager::GetDamageCurveMultiplier() {
    return damageCurveMultiplier * bossFactor(bossDamageMultipliers);
}

float DifficultyManager::GetHealthCurveMultiplier() {
    return healthCurveMultiplier * bossFactor(bossHealthMultipliers);
}

float DifficultyManager::bossFactor(const std::vector<float>& factors) {
    // Outside boss levels the factor is a neutral 1, and no boss has to be counted.
    return GameData::Instance()->isBossLevel() ? getClampedValueFromArray(factors, getBossIndex()) : 1;
}

int DifficultyManager::getBossIndex() {
    const Ref<GameData> hub = GameData::Instance();
    if (hub->getSessionLevel() != _cachedBossLevelIndex) {
        _cachedBossLevelIndex = hub->getSessionLevel();
        // Starts at -1 so that the first boss gets index 0. With bosses on levels 4 and 9, level 9
        // gives 1, level 5 gives 0 and level 3 gives -1. The current level is counted too.
        _cachedBossIndex = -1;
        for (int level = 0; level <= _cachedBossLevelIndex; ++level) _cachedBossIndex += hub->isBossLevel(level);
    }
    return _cachedBossIndex;
}

DifficultyManager::Chart DifficultyManager::chartFor(const std::string& arguments) {
    const std::vector<std::string> words = split(arguments, ' ');
    const auto argument = [&](std::size_t index, int fallback) {
        // A missing word, text that is no number and 0 all lead to the fallback.
        const int value = index < words.size() ? parseInt(words[index]).value_or(0) : 0;
        return value != 0 ? value : fallback;
    };
    // Session levels count from 0 and missions from 1.
    const int currentMission = GameData::Instance()->getSessionLevel() + 1;
    int target = argument(0, currentMission);
    int reach = argument(1, kDefaultChartReach);
    // Such a pair would chart no mission at all, and an empty chart has no lowest or highest value to scale by.
    if (reach < 0 || target <= -reach) {
        target = currentMission;
        reach = kDefaultChartReach;
    }

    // The chart is cut off at mission 1, so the target need not be in the middle: target 3 with a
    // reach of 10 charts 1 to 13. A target of -9 still charts mission 1, whereas -10 has been
    // replaced above.
    Chart chart{.firstMission = std::max(target - reach, 1), .targetMission = target, .values = {}};
    // Comparing the difference avoids the sum of target and reach, which could overflow for large
    // typed numbers.
    for (int mission = chart.firstMission; mission - target <= reach; ++mission) {
        chart.values.push_back(getDifficultyCurveValue(mission));
    }
    return chart;
}

void DifficultyManager::showDebugDifficultyChart(const std::string& arguments) {
    // Removes a chart that is already up, so that repeating the command replaces it instead of
    // adding a second one.
    hideDebugDifficultyChart();
    Chart chart = chartFor(arguments);
    object().add<DifficultyDebugDisplay>()->SetDifficultyCurve(std::move(chart.values), chart.firstMission,
                                                               chart.targetMission);
}

void DifficultyManager::hideDebugDifficultyChart() {
    for (const Ref<DifficultyDebugDisplay>& chart : object().findAll<DifficultyDebugDisplay>()) destroy(chart);
}

}  // namespace corvane
