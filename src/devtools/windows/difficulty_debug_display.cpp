/*
 * Charts a run of mission difficulties over the screen and lists the numbers behind the target
 * mission. Creation fixes the layout from the screen's width, and SetDifficultyCurve stores the
 * values, their range and the finished info texts. Drawing then only reads that state: unitHeight
 * and pointOf turn values into pixels, and later layers cover earlier ones, from backdrop and grid
 * through the target's mark and the rises to the numbered dots and texts.
 */
#include "devtools/windows/difficulty_debug_display.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/maths.h"
#include "engine/render/debug_gui.h"
#include "engine/render/screen.h"
#include "engine/scene/describe.h"
#include "level/difficulty/difficulty_data.h"
#include "level/difficulty/difficulty_manager.h"
#include "state/game_data.h"

namespace corvane {
namespace {

/// The chart is laid out for a screen this wide, and scaled to others.
constexpr float kDesignWidth = 2048;
constexpr float kPadding = 100;
constexpr float kDot = 20;
constexpr float kTextSize = 30;
constexpr float kGridBarHeight = 5;
/// Squares for a rise of 1.
constexpr float kRiseSquaresPerUnit = 50;
// More than the height of a numbered dot, which is drawn at twice kDot, or 40, so the value's
// label ends 20 above the dot.
constexpr float kValueLift = 60;
constexpr float kInfoSpacing = 40;
constexpr Vec2 kInfoSize{400, 20};
constexpr Color kBackground{0.5f, 0.5f, 0.5f, 1};
constexpr Color kGrid{0.4f, 0.4f, 0.4f, 1};
constexpr Color kTarget{1, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kInk{0, 0, 0, 1};

Rect rectAt(Vec2 corner, Vec2 size) { return {corner.x, corner.y, size.x, size.y}; }

}  // namespace

void DifficultyDebugDisplay::describe(Type<DifficultyDebugDisplay>& type) {
    DESCRIBE_STATE(type, DifficultyCurve, difficultyCurve, curveMaxValue, curveMinValue, padding, chartSize, dotSize,
                   textSize, startingLevel, targetLevel, screenScale, infos);
}

// Everything scales with the width alone, and the height only decides how tall the chart is. A
// screen 1024 wide gives a scale of 0.5, padding of 50, a dot size of 10, text of 15 and a chart
// 924 wide.
void DifficultyDebugDisplay::onCreate() {
    const Vec2 screen = Screen::size();
    screenScale = screen.x / kDesignWidth;
    dotSize = Vec2{kDot, kDot} * screenScale;
    padding = Vec2{kPadding, kPadding} * screenScale;
    chartSize = screen - padding * 2;
    textSize = roundToInt(kTextSize * screenScale);
}

void DifficultyDebugDisplay::SetDifficultyCurve(std::vector<float> values, int firstLevel, int markedLevel) {
    difficultyCurve = std::move(values);
    startingLevel = firstLevel;
    targetLevel = markedLevel;
    // Taking the lowest and highest needs at least one value, so the list must not be empty.
    const auto [lowest, highest] = std::ranges::minmax(difficultyCurve);
    curveMinValue = lowest;
    curveMaxValue = highest;
    std::vector<Curve::Key> keys;
    for (std::size_t index = 0; index < difficultyCurve.size(); ++index) {
        // Keys sit at mission levels rather than list positions: with a first level of 10, the
        // third value gets its key at 12.
        keys.push_back({static_cast<float>(startingLevel) + static_cast<float>(index), difficultyCurve[index]});
    }
    DifficultyCurve = Curve(std::move(keys));
    difficultyManager = object().find<DifficultyManager>();
    // Comes last, because the texts read the target level and dereference the manager found just
    // above. They are built once here, so later changes in the manager or the saved data show only
    // after another call.
    fillInfos();
}

/// The multipliers at the right are the running mission's, whatever the target.
void DifficultyDebugDisplay::fillInfos() {
    const Ref<GameData> hub = GameData::Instance();
    DifficultyManager& manager = *difficultyManager;
    const DifficultyData& record = hub->GetDifficultyData();
    const float curve = manager.getDifficultyCurveValue(targetLevel);
    const float performance = record.GetPerformanceDifficultyModifier(targetLevel);
    infos = {formatText("Lambda log base: {0}", manager.LambdaLogarithmBase),
             formatText("Lambda smoothing: {0}", manager.LambdaSmoothingConstant),
             formatText("System progression smoothing: {0}", manager.SystemProgressionSmoothingConstant),
             formatText("Damage curve multiplier: {0}", manager.GetDamageCurveMultiplier()),
             formatText("Health curve multiplier: {0}", manager.GetHealthCurveMultiplier()),
             formatText("Target level: {0}", targetLevel),
             formatText("Difficulty curve value: {0}", curve),
             formatText("Health multiplier value: ({0} + {1}) * {2} + 1 = {3}", curve, performance,
                        manager.GetHealthCurveMultiplier(), hub->getHealthDifficultyMultiplier()),
             formatText("Damage multiplier value: ({0} + {1}) * {2} + 1 = {3}", curve, performance,
                        manager.GetDamageCurveMultiplier(), hub->getDamageDifficultyMultiplier()),
             formatText("Perf. sector index {0}, avg performance {1}, attempts {2}", record.CurrentChapterNumber,
                        record.CurrentChapterAveragePerformance, record.CurrentChapterMissionAttempts),
             formatText("Perf. difficulty modifier {0}", performance)};
}

/// A flat curve lies along the foot of the chart rather than off it.
float DifficultyDebugDisplay::unitHeight() const {
    // Values from 1 to 3 on a chart 1000 pixels high give 500 pixels per unit. Equal values would
    // divide by zero, hence the 0.
    const float span = curveMaxValue - curveMinValue;
    return span > 0 ? chartSize.y / span : 0;
}

Vec2 DifficultyDebugDisplay::pointOf(int index) const {
    // Counting at least two values keeps the division below from being by zero when there is only
    // one.
    const float count = std::max(static_cast<float>(difficultyCurve.size()), 2.0f);
    const float step = unitHeight();
    const float value = difficultyCurve.at(static_cast<std::size_t>(index));
    // Screen y grows downwards, so the height above the lowest value is taken off the chart's
    // foot. Five values on a chart 1848 wide stand 462 apart, which puts index 2 at x = 100 + 924
    // - 10 = 1014 with padding of 100 and a dot size of 20.
    return padding +
           Vec2{chartSize.x / (count - 1) * static_cast<float>(index), chartSize.y - step * (value - curveMinValue)} -
           dotSize / 2;
}

int DifficultyDebugDisplay::riseSquares(float from, float to) {
    // A rise from 1 to 1.5 gives 50 * 0.5 = 25 squares.
    return to > from ? toInt(kRiseSquaresPerUnit * (to - from)) : 0;
}

void DifficultyDebugDisplay::onDebugGui() {
    DebugGui gui;
    gui.color = kBackground;
    // Reaches half the padding beyond the chart on each side, so dots at its edges still lie on
    // the backdrop.
    gui.fill(rectAt(padding / 2, chartSize + padding));

    gui.color = kGrid;
    const float step = unitHeight();
    // Lines mark whole values only, from the first one not below the minimum: a range of 1.3 to
    // 4.6 gets lines at 2, 3 and 4.
    for (float whole = std::ceil(curveMinValue); whole <= curveMaxValue; ++whole) {
        gui.fill(rectAt(padding + Vec2{0, chartSize.y - step * (whole - curveMinValue)},
                        {chartSize.x, kGridBarHeight * screenScale}));
    }

    // A target outside the charted levels gets no mark, since pointOf throws for an index past the
    // values. The check also fails while no curve has been set.
    if (const int target = targetLevel - startingLevel; target >= 0 && target < std::ssize(difficultyCurve)) {
        gui.color = kTarget;
        // Twice as wide as the numbered dot and centred on the same point, so once the dot is
        // drawn over it a red border remains.
        gui.fill(rectAt(pointOf(target) - dotSize * 2, dotSize * 4));
    }
    drawRises(gui);
    drawValues(gui);
}

void DifficultyDebugDisplay::drawRises(DebugGui& gui) const {
    gui.color = kWhite;
    // Stops one short of the end, because each step needs a following value.
    for (int index = 0; index + 1 < std::ssize(difficultyCurve); ++index) {
        const int squares = riseSquares(difficultyCurve[static_cast<std::size_t>(index)],
                                        difficultyCurve[static_cast<std::size_t>(index) + 1]);
        for (int square = 1; square <= squares; ++square) {
            // Dividing by one more than the count keeps the squares strictly between the two
            // points: three squares stand at 1/4, 1/2 and 3/4 of the way.
            const float share = static_cast<float>(square) / static_cast<float>(squares + 1);
            const Vec2 from = pointOf(index);
            gui.fill(rectAt(from + (pointOf(index + 1) - from) * share, dotSize / 2));
        }
    }
}

void DifficultyDebugDisplay::drawValues(DebugGui& gui) const {
    gui.fontSize = static_cast<float>(textSize);
    gui.bold = true;
    for (int index = 0; index < std::ssize(difficultyCurve); ++index) {
        // Centred on pointOf and two dot sizes wide, to make room for the level number inside.
        const Rect dot = rectAt(pointOf(index) - dotSize, dotSize * 2);
        gui.color = kWhite;
        gui.fill(dot);
        gui.color = kInk;
        gui.label(dot, toText(startingLevel + index), DebugGui::Align::Center);
        gui.label({dot.x, dot.y - kValueLift * screenScale, dot.width, dot.height},
                  formatText("{0:0.00}", difficultyCurve[static_cast<std::size_t>(index)]), DebugGui::Align::Center);
    }
    // These lines run down from the chart's top left corner, in the font and ink that the loop
    // above left set.
    for (std::size_t line = 0; line < infos.size(); ++line) {
        gui.label(
            rectAt(padding + Vec2{0, kInfoSpacing * screenScale * static_cast<float>(line)}, kInfoSize * screenScale),
            infos[line], DebugGui::Align::MiddleLeft);
    }
}

}  // namespace corvane
