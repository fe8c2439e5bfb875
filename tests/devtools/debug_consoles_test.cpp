/*
 * Opens the developer windows, the explorer and its log window, and checks what they capture, how
 * they format it and how they react to taps and keys. Taps go to fixed positions worked out from a
 * screen of 1920 by 1080, which the fixture sets before each test. `Probe` is a small described
 * component whose fields and methods let the browser, the finder and the reflection helpers be
 * checked against known values. Log capture is mostly tested by calling the handlers directly,
 * without going through the game's log.
 */
#include "devtools/windows/component_reflection.h"
#include "devtools/windows/debug_console.h"
#include "devtools/windows/tolv_console.h"
#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/debug_gui.h"
#include "engine/render/screen.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "state/console_command_manager.h"
#include "support/debug_gui_test.h"

namespace corvane {
namespace {

class DebugConsoles : public DebugGuiTest {
protected:
    DebugConsoles() { Screen::setDisplaySize(1920, 1080); }

    static TolvConsole& explorer() { return *TolvConsole::Instance(); }
    // Switches the window on before looking for its component. The scene owns the component, and
    // the reference returned is good for as long as the window exists.
    static DebugConsole& logWindow() {
        const Ref<SceneObject> window = explorer().object().findChild("LogWindow");
        window->setActive(true);
        return *window->find<DebugConsole>();
    }

    // The layout is reckoned from the top left and `tap` from the bottom left, so y is turned
    // over: 16 from the top becomes 1064.
    void tapAt(Vec2 fromTopLeft) { tap({fromTopLeft.x, Screen::size().y - fromTopLeft.y}); }
};

CORVANE_ENUM(ProbeMode, Idle, Busy);

/// A component that says what it holds and what it can do.
class Probe : public Component {
public:
    // Makes the fields and methods known to the reflection. Tests that use them by type must first
    // call `registerTypes<Probe>()`.
    static void describe(Type<Probe>& type) {
        DESCRIBE_FIELDS(type, count, target, isOn, mode);
        DESCRIBE_METHODS(type, reset, bump, setCount);
    }
    void bump() { ++count; }
    void reset() { count = 0; }
    void setCount(int value) { count = value; }

    int count = 2;
    Ref<SceneObject> target;
    bool isOn = true;
    ProbeMode mode = ProbeMode::Busy;
};

TEST_F(DebugConsoles, ACapturedLineIsTheTimeTheKindAndTheTextWithEveryLogPrefixTakenOut) {
    // Fixes the clock so that the time at the start of a line can be compared exactly.
    WallClock::simulate(DateTime{2027, 1, 15, 9, 5, 1}.toUnix());
    const struct {
        LogKind kind;
        std::string_view text;
        std::string_view line;
    } cases[] = {
        {LogKind::Warning, "careful", "09:05:01.000: Warning:careful"},
        {LogKind::Error, "broken", "09:05:01.000: Error:broken"},
        {LogKind::Info, "plain", "09:05:01.000: plain"},
        {LogKind::Info, "Log: twice", "09:05:01.000:  twice"},
    };
    for (const auto& [kind, text, line] : cases) {
        TolvConsole::ApplicationOnLogMessageReceived(text, "Managers/Hub", kind);
        EXPECT_EQ(TolvConsole::messages().back(), line);
    }
    TolvConsole::ApplicationOnLogMessageReceived("thrown", "Managers/Hub", LogKind::Exception);
    EXPECT_EQ(TolvConsole::messages().back(), "09:05:01.000: Exception:thrown");
    // An exception goes into both lists; the second one joins text and trace with "#@#".
    EXPECT_EQ(TolvConsole::exceptions().back(), "09:05:01.000: thrown#@#Managers/Hub");
}

TEST_F(DebugConsoles, TheExplorerCapturesTheGamesLog) {
    Log::warning("careful now");
    ASSERT_FALSE(TolvConsole::messages().empty());
    EXPECT_THAT(TolvConsole::messages().back(), testing::EndsWith(": Warning:careful now"));
}

TEST_F(DebugConsoles, EachCapturedListKeepsItsOwnNewest500) {
    for (int index = 0; index < 600; ++index) {
        TolvConsole::ApplicationOnLogMessageReceived("message " + toText(index), "", LogKind::Info);
    }
    TolvConsole::ApplicationOnLogMessageReceived("thrown", "", LogKind::Exception);
    // The 600 messages and the exception make 601 lines. The newest 500 are messages 101 to 599
    // and the exception, so 101 comes first.
    EXPECT_EQ(TolvConsole::messages().size(), 500u);
    EXPECT_THAT(TolvConsole::messages().front(), testing::EndsWith(" message 101"));
    EXPECT_EQ(TolvConsole::exceptions().size(), 1u) << "messages do not push exceptions out";
}

TEST_F(DebugConsoles, TrimKeepsFiftyCharactersAndTheProfileSizeIsInKilobytes) {
    EXPECT_EQ(TolvConsole::Trim(std::string(50, 'a')), std::string(50, 'a'));
    EXPECT_EQ(TolvConsole::Trim(std::string(51, 'a')), std::string(50, 'a'));
    EXPECT_EQ(TolvConsole::Trim(""), "");
    const auto letters = [](int count) {
        std::string text;
        // In UTF-8 this letter takes two bytes, so a cut at 50 bytes would leave 25 of them.
        for (int letter = 0; letter < count; ++letter) text += "é";
        return text;
    };
    EXPECT_EQ(TolvConsole::Trim(letters(51)), letters(50)) << "letters, not bytes";
    EXPECT_EQ(TolvConsole::profileSizeText(2048), "Profile Size: 2.000 kB");
    // A kilobyte is 1024 bytes here: 1,536,100 / 1024 is 1500.098 after rounding.
    EXPECT_EQ(TolvConsole::profileSizeText(1'536'100), "Profile Size: 1,500.098 kB");
}

TEST_F(DebugConsoles, ExplorerShowsTheConsoleOverDeafScreensAndTheBackKeyHidesIt) {
    ConsoleCommandManager::CallConsoleCommand("explorer");
    runFrames();
    EXPECT_TRUE(explorer().isShown());
    EXPECT_EQ(explorer().CurrentMenu, "Actions");
    EXPECT_FALSE(Ui::areEventsEnabled());

    pressKey(Key::Escape);
    EXPECT_FALSE(explorer().isShown());
    EXPECT_EQ(explorer().CurrentMenu, "");
    EXPECT_TRUE(Ui::areEventsEnabled());
}

TEST_F(DebugConsoles, TheBrowserEntersAnObjectAndItsFirstRowGoesBackToTheRoots) {
    explorer().ShowConsole();
    explorer().CurrentMenu = "Game browser";
    runFrames();
    // The first row of the body, below the tab strip, which is a tenth of the screen.
    const Vec2 firstRow{40, 16 + 108 + 16 + 8};
    tapAt(firstRow);
    ASSERT_TRUE(explorer().browsedObject());
    const std::vector<Ref<SceneObject>> kept = Scenes::keptTopLevelObjects();
    ASSERT_FALSE(kept.empty());
    EXPECT_FALSE(contains(kept, explorer().browsedObject())) << "the scene's own objects come before those kept";
    // The full list starts with the kept objects, so the index just past them is the scene's
    // first, and that is the one the browser shows on top.
    EXPECT_EQ(explorer().browsedObject(), Scenes::topLevelObjects().at(kept.size()));
    tapAt(firstRow);
    EXPECT_FALSE(explorer().browsedObject());
}

TEST_F(DebugConsoles, TheBrowsersDetailGivesAButtonForEachActionOfEachComponent) {
    // Needed before the browser opens the child, since its buttons come from the registered
    // description.
    registerTypes<Probe>();
    const Ref<SceneObject> holder = spawn("{name: Holder}");
    const Ref<Probe> probe = SceneObject::create("Shown", holder)->add<Probe>();
    explorer().ShowConsole();
    explorer().CurrentMenu = "Game browser";
    press("Holder [1]");
    ASSERT_EQ(explorer().browsedObject(), holder);
    press("@");  // the child's, since the row that goes back up has none
    press("bump");
    EXPECT_EQ(probe->count, 3);
    EXPECT_FALSE(DebugGui::buttonCentre("setCount")) << "an action that takes an argument has no button";
}

TEST_F(DebugConsoles, TheObjectFinderListsTheLiveComponentsOfATypeAndKeepsThemForANameThatIsNone) {
    registerTypes<Probe>();
    const Ref<Probe> probe = spawnWith<Probe>("Shown");
    explorer().ShowConsole();
    explorer().CurrentMenu = "Object finder";
    runFrames();
    // The field takes the left half of the body's first row, and Search stands beside it.
    const Vec2 field{100, 150};
    const Vec2 search{1000, 150};
    const auto searchFor = [&](std::string_view name) {
        tapAt(field);
        InputFeed::text(name);
        runFrames();
        tapAt(search);
    };
    searchFor(probe->type().name);
    EXPECT_THAT(explorer().foundObjects(), testing::ElementsAre(Ref<Component>(probe)));
    // The field still holds the first name, so the text now in it matches no type. The earlier
    // result must stay instead of being emptied.
    searchFor("Nothing");  // after the name, which then names no type
    EXPECT_THAT(explorer().foundObjects(), testing::ElementsAre(Ref<Component>(probe)));
}

TEST_F(DebugConsoles, TheCloseTabHidesTheExplorer) {
    explorer().ShowConsole();
    runFrames();
    // The last of the second row of three tabs.
    tapAt({1800, 16 + 54 + 20});
    EXPECT_FALSE(explorer().isShown());
}

TEST_F(DebugConsoles, AComponentShowsItsFieldsAndTheActionsThatTakeNoArgument) {
    registerTypes<Probe>();
    const Ref<Probe> probe = spawnWith<Probe>("Shown");
    // Same type but inactive, so the search for live components below must leave it out.
    SceneObject::create("Hidden")->add<Probe>()->object().setActive(false);

    EXPECT_EQ(ComponentReflection::describeFields(*probe),
              probe->type().name + "\ncount : 2\ntarget : null\nisOn : True\nmode : Busy\n");
    std::vector<std::string_view> actions;
    for (const MethodInfo* action : ComponentReflection::actions(probe->type())) actions.push_back(action->name);
    EXPECT_THAT(actions, testing::ElementsAre("bump", "reset"));
    // The actions come sorted by name and not as described, so the first is `bump` and the count
    // goes from 2 to 3.
    ComponentReflection::actions(probe->type()).front()->call(instanceOf(*probe), nullptr);
    EXPECT_EQ(probe->count, 3);

    const auto found = ComponentReflection::findLive(probe->type().name);
    ASSERT_TRUE(found);
    EXPECT_THAT(*found, testing::ElementsAre(Ref<Component>(probe)));
    EXPECT_FALSE(ComponentReflection::findLive("NoSuchType"));
    EXPECT_FALSE(ComponentReflection::findLive(""));
}

TEST_F(DebugConsoles, TheLogWindowCollectsWhileHiddenAndTheBackquoteKeyOrItsButtonOpensIt) {
    DebugConsole& window = logWindow();
    window.HandleLog("first", "Managers/Hub", LogKind::Warning);
    // The switch acts on lines as they arrive: "first" came before it and is shown without its
    // trace, "second" with it. The full log keeps both traces either way.
    window.StackTrace = true;
    window.HandleLog("second", "Managers/Hub", LogKind::Info);
    EXPECT_THAT(window.shownLog(), testing::EndsWith("first\nsecond\nManagers/Hub\n"));
    EXPECT_THAT(window.GetLogs(), testing::EndsWith("first\nManagers/Hub\nsecond\nManagers/Hub\n"));

    // Hides the button, so opening by key is tested without it; it is shown again before the tap.
    window.Show = false;
    pressKey(Key::Backquote);
    EXPECT_TRUE(window.isExpanded());
    pressKey(Key::Backquote);
    EXPECT_FALSE(window.isExpanded());
    window.Show = true;
    tapAt(window.ButtonRect.center());
    EXPECT_TRUE(window.isExpanded()) << "by its Console button";
}

// The log window's button lies where the explorer's first tab would be, and a tap there would reach the tab.
TEST_F(DebugConsoles, TheExplorerLeavesTheLogWindowsButtonClear) {
    DebugConsole& window = logWindow();
    explorer().ShowConsole();
    // A tab other than the first is chosen, so a tap that slipped through to the first tab would
    // change the menu and be seen.
    explorer().CurrentMenu = "Captured log";
    runFrames();
    tapAt(window.ButtonRect.center());
    EXPECT_TRUE(window.isExpanded());
    EXPECT_EQ(explorer().CurrentMenu, "Captured log");
}

TEST_F(DebugConsoles, TheLogWindowDropsWholeOldLinesBeyondItsBound) {
    DebugConsole& window = logWindow();
    for (int index = 0; index < 10'000; ++index) window.HandleLog(formatText("line {0:D5}", index), "", LogKind::Info);
    EXPECT_LE(window.shownLog().size(), DebugConsole::kMostLogCharacters);
    // Dropping whole lines of 11 characters leaves less than one line of unused room, so the size
    // stays within 12 of the bound.
    EXPECT_GT(window.shownLog().size(), DebugConsole::kMostLogCharacters - 12);
    EXPECT_TRUE(window.shownLog().starts_with("line "));
    EXPECT_TRUE(window.shownLog().ends_with("line 09999\n"));
    EXPECT_LE(window.GetLogs().size(), DebugConsole::kMostFullLogCharacters);
}

}  // namespace
}  // namespace corvane
