#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace corvane {

/// The curve along which enemies grow stronger: logarithmic over the campaign, with a rise and fall within each
/// chapter. It sits on the hub's object. Mission numbers count from 1, where the curve is 0.
class DifficultyManager : public Component {
public:
    static void describe(Type<DifficultyManager>& type);

    float calculateDifficultyCurve(int missionNumber) const;
    /// The same, remembering the last answer.
    float getDifficultyCurveValue(int missionNumber);
    float getLambdaFunctionValue(int missionNumber) const;
    float getChapterProgressionCurveValue(int missionNumber) const;

    /// How strongly the curve acts on enemies of the current mission.
    float GetDamageCurveMultiplier();
    float GetHealthCurveMultiplier();
    /// How many boss missions there are up to the current one, less 1.
    int getBossIndex();

    template <class T>
    static T getClampedValueFromArray(const std::vector<T>& array, int index) {
        return array.empty() ? T{} : array[std::clamp(index, 0, static_cast<int>(array.size()) - 1)];
    }

    void updateVariables();

    struct Chart {
        int firstMission;
        int targetMission;
        std::vector<float> values;
    };
    /// The curve around one mission, from the arguments of "diffChart": "[mission] [missions on either side]".
    Chart chartFor(const std::string& arguments);

    // Remote configuration replaces these at every change of scene.
    float LambdaSmoothingConstant = kDefaultLambdaSmoothing;
    float LambdaLogarithmBase = kDefaultLogarithmBase;
    float SystemProgressionSmoothingConstant = kDefaultProgressionSmoothing;
    float PlayerTargetPerformanceMax = kDefaultGoodPerformance;
    float PlayerTargetPerformanceMin = kDefaultBadPerformance;
    float GoodSectorPerformanceMultiplier = kDefaultChapterModifier;
    float BadSectorPerformanceMultiplier = kDefaultChapterModifier;

private:
    static constexpr float kDefaultLambdaSmoothing = 20;
    static constexpr float kDefaultLogarithmBase = 1.8f;
    static constexpr float kDefaultProgressionSmoothing = 0.5f;
    static constexpr float kLargestProgressionSmoothing = 2;
    static constexpr float kDefaultGoodPerformance = 0.6f;
    static constexpr float kDefaultBadPerformance = 0.2f;
    static constexpr float kDefaultChapterModifier = 0.25f;
    static constexpr float kDefaultDamageMultiplier = 1.4f;
    static constexpr float kDefaultHealthMultiplier = 0.3f;

    void onStart() override;
    float bossFactor(const std::vector<float>& factors);
    void showDebugDifficultyChart(const std::string& arguments);
    void hideDebugDifficultyChart();

    /// Over 0..1, from a chapter's first mission to its last.
    Curve ChapterProgressionCurve;
    float damageCurveMultiplier = kDefaultDamageMultiplier;
    float healthCurveMultiplier = kDefaultHealthMultiplier;
    std::vector<float> bossDamageMultipliers{1};
    std::vector<float> bossHealthMultipliers{1};

    int _cachedDifficultyLevel = -1;
    float _cachedDifficultyMultiplier = 0;
    int _cachedBossLevelIndex = -1;
    int _cachedBossIndex = 0;
};

}  // namespace corvane
