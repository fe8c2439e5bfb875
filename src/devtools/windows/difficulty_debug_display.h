#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace corvane {

class DebugGui;
class DifficultyManager;

/// A chart of the difficulty curve around a target mission, over the whole screen, with the numbers that make the
/// target's multipliers. The difficulty manager adds it beside itself for "diffChart", and "diffChartOff" takes it
/// away. Its layout is fixed when it is added.
class DifficultyDebugDisplay : public Component {
public:
    static void describe(Type<DifficultyDebugDisplay>& type);

    /// Consecutive missions' values, the first of them `firstLevel`'s; at least two that are not all equal.
    void SetDifficultyCurve(std::vector<float> values, int firstLevel, int markedLevel);

    /// The top left corner of value i's dot.
    Vec2 pointOf(int index) const;
    /// How many white squares mark the rise from one value to the next; none where it falls or stays.
    static int riseSquares(float from, float to);

    float screenScale = 1;
    Vec2 padding;
    Vec2 chartSize;
    Vec2 dotSize;
    /// Of the chart's texts, which are bold and centred.
    int textSize = 0;
    std::vector<float> difficultyCurve;
    int startingLevel = 1;
    int targetLevel = 1;
    std::array<std::string, 11> infos;

private:
    void onCreate() override;
    void onDebugGui() override;

    void fillInfos();
    /// Pixels for a difference of 1 in value.
    float unitHeight() const;
    void drawRises(DebugGui& gui) const;
    void drawValues(DebugGui& gui) const;

    /// For reading in the explorer; the drawing goes by the values.
    Curve DifficultyCurve;
    float curveMaxValue = 0;
    float curveMinValue = 0;
    Ref<DifficultyManager> difficultyManager;
};

}  // namespace corvane
