/*
 * Checks the developer overlays: a difficulty chart, a trophy table, a memory checker and boxes
 * around a mesh. Chart and table sit on the hub's object and take their layout from the screen
 * size, so the fixture fixes that size before any case runs. Much of the checking calls the
 * overlays' own calculations directly and compares numbers and texts, without drawing. The console
 * commands are tested for what they leave in the scene, which differs: the chart command keeps a
 * single chart, while the memory command adds one checker per call.
 */
#include "devtools/windows/debug_trophy_room_display.h"
#include "devtools/windows/difficulty_debug_display.h"
#include "devtools/windows/memory_checker.h"
#include "devtools/windows/show_mesh_bounds.h"
#include "engine/render/screen.h"
#include "level/difficulty/difficulty_manager.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophy.h"
#include "state/console_command_manager.h"
#include "support/game_test.h"

namespace corvane {
namespace {

class DeveloperOverlays : public GameTest {
protected:
    // At a width of 2048 the layout has its unscaled sizes, such as a padding of 100; other widths
    // scale from there.
    DeveloperOverlays() { Screen::setDisplaySize(2048, 1152); }

    // Gives an empty Ref when the hub carries no chart, which the case for switching it off relies
    // on.
    static Ref<DifficultyDebugDisplay> chart() { return hub().object().find<DifficultyDebugDisplay>(); }
};

TEST_F(DeveloperOverlays, ChartAndTableScaleWithTheScreenWidthAndRoundTheirTextHalfToEven) {
    // The scale is the width over 2048. At 1536 it is 0.75, so the text of 30 becomes 22.5 and
    // rounds to 22; at 512 it is 0.25, and 7.5 rounds to 8. Rows keep their fraction, as with
    // 37.5.
    const struct {
        int width;
        float padding;
        float dot;
        int text;
        float row;
    } cases[] = {{2048, 100, 20, 30, 50}, {1024, 50, 10, 15, 25}, {1536, 75, 15, 22, 37.5f}, {512, 25, 5, 8, 12.5f}};
    for (const auto& [width, padding, dot, text, row] : cases) {
        // The size must be set before the components are added, as their layout is read without a
        // frame in between.
        Screen::setDisplaySize(width, 1152);
        const Ref<DifficultyDebugDisplay> chart = hub().object().add<DifficultyDebugDisplay>();
        EXPECT_EQ(chart->padding, Vec2(padding, padding)) << width;
        EXPECT_EQ(chart->dotSize, Vec2(dot, dot)) << width;
        EXPECT_EQ(chart->chartSize, Vec2(static_cast<float>(width) - 2 * padding, 1152 - 2 * padding)) << width;
        EXPECT_EQ(chart->textSize, text) << width;
        const Ref<DebugTrophyRoomDisplay> table = hub().object().add<DebugTrophyRoomDisplay>();
        EXPECT_EQ(table->labelSize, Vec2(static_cast<float>(width) - 2 * padding, row)) << width;
        EXPECT_EQ(table->textSize, text) << width;
        destroyNow(chart);
        destroyNow(table);
    }
}

TEST_F(DeveloperOverlays, DiffChartChartsTheLevelsAroundItsTargetFromLevelOneOn) {
    const struct {
        std::string_view line;
        int first;
        int target;
        std::size_t count;
    } cases[] = {{"diffChart 10 3", 7, 10, 7}, {"diffChart 2 5", 1, 2, 7}};
    for (const auto& [line, first, target, count] : cases) {
        ConsoleCommandManager::CallConsoleCommand(line);
        runFrames();
        // The second command must replace the first chart and not add another beside it.
        ASSERT_EQ(hub().object().findAll<DifficultyDebugDisplay>().size(), 1u) << line;
        EXPECT_EQ(chart()->startingLevel, first) << line;
        EXPECT_EQ(chart()->targetLevel, target) << line;
        EXPECT_EQ(chart()->difficultyCurve.size(), count) << line;
        EXPECT_EQ(chart()->infos[5], "Target level: " + toText(target)) << line;
    }
    ConsoleCommandManager::CallConsoleCommand("diffChartOff");
    runFrames();
    EXPECT_FALSE(chart());
}

TEST_F(DeveloperOverlays, ChartPointsSpanThePaddedScreenAndRisesAreMarkedFiftyToAUnit) {
    const Ref<DifficultyDebugDisplay> chart = hub().object().add<DifficultyDebugDisplay>();
    chart->SetDifficultyCurve({0, 0.25f, 1}, 5, 6);
    // A chart of 1848 x 952 from (100, 100), with dots of 20 drawn from their corners.
    EXPECT_EQ(chart->pointOf(0), Vec2(90, 1042));
    // The middle of three points lies at 100 + 1848 / 2 - 10 = 1014. Its height is 1052 - 0.25 *
    // 952 - 10 = 804, since y grows downwards and 1052 is the foot of the chart.
    EXPECT_EQ(chart->pointOf(1), Vec2(1014, 804));
    EXPECT_EQ(chart->pointOf(2), Vec2(1938, 90));

    chart->SetDifficultyCurve({0.5f, 0.5f}, 1, 1);
    // Measured from zero, 0.5 would lie halfway up at 566. A flat curve has no range to divide by,
    // so this row also covers that case.
    EXPECT_EQ(chart->pointOf(1), Vec2(1938, 1042)) << "a flat curve lies on the chart's foot";

    const struct {
        float from;
        float to;
        int squares;
    } rises[] = {{0, 0.25f, 12}, {0.25f, 1, 37}, {1, 1.015f, 0}, {1, 0.5f, 0}, {0.5f, 0.5f, 0}};
    for (const auto& [from, to, squares] : rises) {
        EXPECT_EQ(DifficultyDebugDisplay::riseSquares(from, to), squares) << from << " to " << to;
    }
}

TEST_F(DeveloperOverlays, TheMemoryCheckerAddsUpChangesBetweenCollectionsAndCallsGrowthALeak) {
    const Ref<MemoryChecker> checker = MemoryChecker::Spawn();
    EXPECT_EQ(checker->leakLine().text, "LEAKS: Not detected - O.K Checking / In Progress ...");

    checker->recordCollectedLevel(10'000);
    EXPECT_THAT(checker->leakLine().text, testing::EndsWith("In Progress ...")) << "the first reading only records";
    checker->recordCollectedLevel(7'952);
    // The change so far is 7952 - 10000 = -2048. Measured from -2048, nothing has grown within the
    // 10 seconds.
    checker->closeLeakWindow(-2'048, 10);
    EXPECT_EQ(checker->leakLine().text, "LEAKS: Not detected - O.K ");
    EXPECT_EQ(checker->leakLine().color, Color(0, 1, 0, 1));

    checker->recordCollectedLevel(13'072);
    // The reading rose by 13072 - 7952 = 5120 bytes, which brings the sum to 3072. From -2048 that
    // is 5120 in 10 seconds, or 512 bytes a second, shown as 0.50 kB.
    checker->closeLeakWindow(-2'048, 10);
    EXPECT_EQ(checker->leakLine().text, "LEAKS: 0.50 kB/s");
    EXPECT_EQ(checker->leakLine().color, Color(1, 0, 0, 1));
}

// Whether it measures depends on the heap's reading, which the sanitizers' allocator does not give; the console's
// play script sees it measure.
TEST_F(DeveloperOverlays, EachMemchkAddsACheckerThatOutlivesTheScene) {
    ConsoleCommandManager::CallConsoleCommand("memchk");
    ConsoleCommandManager::CallConsoleCommand("memchk");
    runFrames();
    EXPECT_EQ(SceneObject::findAllByName("MEMORY CHECKER").size(), 2u);
    loadScene("- {name: Empty}");
    runFrames();
    EXPECT_EQ(SceneObject::findAllByName("MEMORY CHECKER").size(), 2u);
}

TEST_F(DeveloperOverlays, TheMemoryFileGetsALineInMebibytesEverySecond) {
    // Old content shows that logging begins the file anew, since the first line read back must be
    // a number.
    folder.write("memorystate.txt", "old\r\n");
    const Ref<MemoryChecker> checker = MemoryChecker::Spawn();
    checker->start(checker->MemoryLogging());
    // Long enough for the lines at one and two seconds, and short of a third.
    runSeconds(2.1f);
    // Splitting at the line feed leaves the carriage return on each line and an empty piece after
    // the last break, hence three pieces for two lines.
    const std::vector<std::string> lines = split(folder.read("memorystate.txt"), '\n');
    ASSERT_EQ(lines.size(), 3u) << "two lines, each ended by a line break";
    EXPECT_THAT(lines[0], testing::MatchesRegex("[0-9]+\\.[0-9][0-9]\r"));
    EXPECT_EQ(lines[2], "");
}

TEST_F(DeveloperOverlays, ATrophyRowNumbersItAndLeavesOutTheFirstSevenCharactersOfItsId) {
    // The number counts from one and fills 5 columns; the name fills 40, here 13 letters and 27
    // spaces.
    EXPECT_EQ(DebugTrophyRoomDisplay::numberAndName(0, "TROPHY_ABCDEFGHIJKLM"),
              "1    ABCDEFGHIJKLM" + std::string(27, ' '));
    EXPECT_EQ(DebugTrophyRoomDisplay::numberAndName(11, "TASK_KILLS"), "12   LLS" + std::string(37, ' '))
        << "whatever the id begins with";
    Trophy trophy;
    trophy.TargetValueProgress = 10;
    // Progress fills 12 columns. The 3 is passed in by the caller, and the trophy supplies the
    // target of 10.
    EXPECT_EQ(DebugTrophyRoomDisplay::progressAndHolders(3, trophy, 12.5f), "3/10        12.5% PLAYERS");
}

// The grey in which the table's backdrop is drawn tints its rows as well.
TEST_F(DeveloperOverlays, ACompletedTrophysRowIsGreenUnderTheTablesGrey) {
    const AssetRef<Trophy> trophy = hub().getTrophies()->TrophiesDictionary.values().front();
    EXPECT_EQ(DebugTrophyRoomDisplay::rowColor(*trophy), Color(0, 0, 0, 1));
    hub().SetTrophyProgress(*trophy, trophy->TargetValueProgress);
    EXPECT_EQ(DebugTrophyRoomDisplay::rowColor(*trophy), Color(0, 0.35f, 0, 1));
}

TEST_F(DeveloperOverlays, MeshBoundsBoxTheMeshInItsOwnSpaceAndTheRendererInTheWorld) {
    const Ref<SceneObject> crate =
        spawn("{at: [3, 0, 0], scale: [2, 1, 1], MeshRenderer: {mesh: {shape: cube, size: [1, 2, 1]}}}");
    crate->add<ShowMeshBounds>();
    runFrames();
    const Ref<SceneObject> red = crate->findChild("MeshBounds");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->localPosition(), Vec3(0, 0, 0));
    // As a child of the crate, the red box inherits the scale of 2 and so carries the bare mesh
    // size. The green one holds world values: 1 * 2 = 2 wide, centred at x = 3.
    EXPECT_EQ(red->localScale(), Vec3(1, 2, 1));
    const Ref<SceneObject> green = SceneObject::findByName("RendererBounds");
    ASSERT_TRUE(green);
    EXPECT_EQ(green->position(), Vec3(3, 0, 0));
    EXPECT_EQ(green->localScale(), Vec3(2, 2, 1));

    destroy(crate);
    runFrames();
    EXPECT_FALSE(green) << "the boxes go with their object";
}

}  // namespace
}  // namespace corvane
