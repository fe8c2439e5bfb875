/*
 * Records the log from the moment the console is created and, while shown, draws a tabbed explorer
 * over the screen. The captured lines live in the run's state, not in the component, so the static
 * functions reach them without a console. A drawing pass goes from onDebugGui to drawTabs, which
 * may switch the tab or close the explorer, and then to the panel of the open tab. ShowConsole and
 * HideConsole change the UI's events together with the visible flag, so the flag shouldn't be set
 * anywhere else.
 */
#include "devtools/windows/tolv_console.h"

#include <array>

#include "devtools/windows/debug_console.h"
#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/run_state.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/debug_gui.h"
#include "engine/render/screen.h"
#include "engine/scene/describe.h"
#include "engine/ui/ui.h"
#include "shell/deep_links/deeplink.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

// An exception goes into both lists: as a plain line among the messages and with its origin in its
// own list, where a flood of ordinary messages can't push it out.
struct CapturedLog {
    std::deque<std::string> messages;
    std::deque<std::string> exceptions;
};

/// Characters, not bytes, so that a name is never cut inside a letter.
constexpr int kTrimmedLength = 50;
constexpr std::string_view kExceptionSeparator = "#@#";
constexpr float kMargin = 16;
/// The tab strip takes this share of the screen's height, with this many tabs to a row.
constexpr float kTabStripShare = 0.1f;
constexpr int kTabColumns = 3;
constexpr std::string_view kActions = "Actions";
constexpr std::string_view kObjectFinder = "Object finder";
constexpr std::string_view kGameBrowser = "Game browser";
constexpr std::string_view kProfile = "Saved profile";
constexpr std::string_view kCapturedLog = "Captured log";
constexpr std::string_view kClose = "Close explorer";
// The order on screen: the first three fill the upper row, the rest the lower. drawTabs divides
// the strip into two rows, so a seventh tab would land on the body. A new tab also needs its own
// branch in onDebugGui.
constexpr std::array kTabs{kActions, kObjectFinder, kGameBrowser, kProfile, kCapturedLog, kClose};
/// Of the screen's height, so that the text stays legible on a tall screen.
constexpr float kFontShare = 1.0f / 40;
constexpr float kLeastFontSize = 16;
constexpr Color kWindowColor{0.043f, 0.07f, 0.149f, 1};
constexpr Color kText{0.92f, 0.95f, 1, 1};
constexpr Color kQuietText{0.56f, 0.64f, 0.78f, 1};
constexpr Color kSelected{1, 0.69f, 0.125f, 1};

std::string_view kindName(LogKind kind) {
    switch (kind) {
        case LogKind::Info: return "Log";
        case LogKind::Warning: return "Warning";
        case LogKind::Error: return "Error";
        case LogKind::Exception: return "Exception";
    }
    return "Log";
}

/// "HH:mm:ss.fff" of the device's local time.
std::string localTimeText() {
    constexpr std::int64_t kMillisecondsPerDay = std::int64_t{kSecondsPerDay} * 1000;
    const std::int64_t local = WallClock::nowMilliseconds() + std::int64_t{WallClock::utcOffset()} * 1000;
    // In C++ the remainder of a negative number is negative, so a day is added and the remainder
    // taken again. One second after the epoch at an offset of -3600 s, local time is -3,599,000
    // ms; this makes it 82,801,000, or 23:00:01.000.
    const std::int64_t ofDay = (local % kMillisecondsPerDay + kMillisecondsPerDay) % kMillisecondsPerDay;
    return formatText("{0:D2}:{1:D2}:{2:D2}.{3:D3}", ofDay / 3'600'000, ofDay / 60'000 % 60, ofDay / 1000 % 60,
                      ofDay % 1000);
}

// Drops lines from the front until the limit holds: 501 lines lose the oldest one, 500 or fewer
// stay as they are.
void keepNewest(std::deque<std::string>& lines) {
    while (std::ssize(lines) > TolvConsole::kMostCapturedLines) lines.pop_front();
}

}  // namespace

void TolvConsole::describe(Type<TolvConsole>& type) {
    DESCRIBE_FIELDS(type, logWindow);
    DESCRIBE_STATE(type, showConsole, CurrentMenu, objToSearch, foundObjs, browsingSceneObject, detailSceneObject,
                   detailObject);
}

void TolvConsole::onCreate() {
    // A console that fails to claim the instance must not subscribe: both would write to the same
    // lists, and each message would be stored twice.
    if (!claimInstance()) return;
    Log::messages().add(this, &TolvConsole::capture);
}

void TolvConsole::capture(const LogMessage& message) {
    ApplicationOnLogMessageReceived(message.text, message.origin, message.kind);
}

const std::deque<std::string>& TolvConsole::messages() { return runState<CapturedLog>().messages; }
const std::deque<std::string>& TolvConsole::exceptions() { return runState<CapturedLog>().exceptions; }

void TolvConsole::ApplicationOnLogMessageReceived(std::string_view condition, std::string_view stackTrace,
                                                  LogKind kind) {
    CapturedLog& log = runState<CapturedLog>();
    const std::string time = localTimeText();
    // An info line "12:00:00.000: Log:ready" becomes "12:00:00.000: ready". The replacement covers
    // the whole line, so "Log:" inside the message text goes as well.
    log.messages.push_back(
        replaceAll(time + ": " + std::string(kindName(kind)) + ":" + std::string(condition), "Log:", ""));
    if (kind == LogKind::Exception) {
        log.exceptions.push_back(time + ": " + std::string(condition) + std::string(kExceptionSeparator) +
                                 std::string(stackTrace));
    }
    keepNewest(log.messages);
    keepNewest(log.exceptions);
}

void TolvConsole::ShowConsole() {
    if (showConsole) return;
    showConsole = true;
    Ui::setEventsEnabled(false);
}

// Clearing the tab makes the next opening start at the first one. Unlike ShowConsole this has no
// early return, so a call while hidden still switches the UI's events on.
void TolvConsole::HideConsole() {
    CurrentMenu.clear();
    showConsole = false;
    Ui::setEventsEnabled(true);
}

/// The back key closes the explorer before anything behind it hears of the press, in every scene.
void TolvConsole::onUpdate() {
    // The order of the test matters: the press is taken only while the explorer is shown, so at
    // other times it is left for the game.
    if (showConsole && Input::takeBackPress()) HideConsole();
}

void TolvConsole::AddCheatScore(int coinsAmount) { GameData::Instance()->addCoins(coinsAmount, "debug", true); }

Routine TolvConsole::TestDeeplink(std::string deeplink) {
    co_await WaitUtils::Realtime::WaitFor3000Ms;
    // Looked up after the wait, not before, because the scene may have changed in those three
    // seconds. The link is a parameter by value, so the routine holds its own copy meanwhile.
    if (const Ref<Deeplink> runner = Deeplink::Instance()) {
        runner->execute(deeplink, false);
    } else {
        Debug::LogWarning("explorer: deep links run in the main menu only, so \"" + deeplink + "\" did not run");
    }
}

std::string TolvConsole::Trim(std::string_view s) { return substring(s, 0, kTrimmedLength); }

// 1536 characters give "Profile Size: 1.500 kB".
std::string TolvConsole::profileSizeText(std::size_t storedCharacters) {
    return formatText("Profile Size: {0:N3} kB", static_cast<double>(storedCharacters) / 1024);
}

void TolvConsole::style(DebugGui& gui) {
    // A screen 1080 high gives a size of 27; one 600 high would give 15 and is raised to 16.
    gui.fontSize = std::max(kLeastFontSize, Screen::size().y * kFontShare);
    gui.color = kText;
}

/// Below the log window's button while that is shown, since the button would lie over the first tab, and a tap on it
/// would reach the tab, which is drawn first.
Rect TolvConsole::windowArea() const {
    const Vec2 screen = Screen::size();
    float top = kMargin;
    if (logWindow->isActive()) {
        const Ref<DebugConsole> log = logWindow->find<DebugConsole>();
        // A button at y 10 with a height of 60 moves the top to 86. The window's height shrinks by
        // the same amount, so the lower margin stays.
        if (log && log->Show) top = std::max(top, log->ButtonRect.y + log->ButtonRect.height + kMargin);
    }
    return {kMargin, top, screen.x - 2 * kMargin, screen.y - top - kMargin};
}

/// In an area of its own, which lies over what other overlays draw on the screen itself.
void TolvConsole::onDebugGui() {
    if (!showConsole) return;
    const Rect window = windowArea();
    DebugGui gui;
    style(gui);
    gui.beginArea(window);
    gui.color = kWindowColor;
    gui.fill({0, 0, window.width, window.height});
    drawTabs(window.width);
    // The Close tab may just have hidden the explorer and cleared CurrentMenu, and then there is
    // no panel left to draw.
    if (!showConsole) return;

    const float tabStrip = Screen::size().y * kTabStripShare;
    const Rect body{kMargin, tabStrip + kMargin, window.width - 2 * kMargin, window.height - tabStrip - 2 * kMargin};
    const bool isListed = CurrentMenu == kObjectFinder || CurrentMenu == kGameBrowser;
    // The two list tabs share one scroll position and the other tabs share another, so moving
    // between the finder and the browser keeps the offset.
    gui.beginScroll(body, isListed ? lScroll : _otherScroll);
    if (CurrentMenu == kObjectFinder) ObjectFinder();
    if (CurrentMenu == kGameBrowser) GameBrowser();
    if (CurrentMenu == kProfile) ViewProfile();
    if (CurrentMenu == kCapturedLog) drawLog();
    if (CurrentMenu == kActions) drawMenu();
    gui.endScroll();
}

void TolvConsole::drawTabs(float width) {
    // Empty on the first pass after opening, since HideConsole clears it.
    if (CurrentMenu.empty()) CurrentMenu = kActions;
    const float rowHeight = Screen::size().y * kTabStripShare / 2;
    const float tabWidth = width / kTabColumns;
    DebugGui gui;
    style(gui);
    for (std::size_t index = 0; index < kTabs.size(); ++index) {
        // Index 4 falls in column 1 of row 1. In a window 900 wide on a screen 1000 high its
        // button starts at x 304, y 54 and measures 292 by 42.
        const float column = static_cast<float>(index % kTabColumns);
        const float row = static_cast<float>(index / kTabColumns);
        gui.color = kTabs[index] == CurrentMenu ? kSelected : kText;
        const Rect tab{column * tabWidth + 4, row * rowHeight + 4, tabWidth - 8, rowHeight - 8};
        if (!gui.button(tab, kTabs[index])) continue;
        // Returns at once: going on to the assignment below would leave a tab selected while the
        // explorer is hidden.
        if (kTabs[index] == kClose) return HideConsole();
        CurrentMenu = kTabs[index];
    }
}

void TolvConsole::MenuAction(std::string_view caption, const std::function<void()>& action) {
    DebugGui gui;
    style(gui);
    gui.color = kText;
    if (gui.button(caption)) action();
}

void TolvConsole::drawMenu() {
    DebugGui gui;
    style(gui);
    gui.color = kQuietText;
    gui.label("A deep link, run in the menu 3 s after the press:");
    gui.color = kText;
    gui.textField(deepLinkText);
    gui.sameRow();
    // The text is copied into the routine at the press, so editing the field during the wait
    // doesn't alter the link that runs.
    MenuAction("Test deep link", [this] { start(TestDeeplink(deepLinkText)); });

    gui.color = kQuietText;
    gui.label("Coins to add to the profile:");
    gui.color = kText;
    gui.textField(cheatCoinsText);
    gui.sameRow();
    MenuAction("Add coins", [this] {
        if (const std::optional<int> amount = parseInt(cheatCoinsText)) {
            AddCheatScore(*amount);
        } else {
            Debug::LogWarning("explorer: \"" + cheatCoinsText +
                              "\" is not a whole number of coins, so none were added");
        }
    });

    gui.color = kQuietText;
    gui.label("The log window, whose text the ` key opens and closes:");
    // The object's own switch, which is what setActive changes; windowArea asks isActive instead.
    // It is read once and captured by value, so that the caption and the action agree.
    const bool isLogShown = logWindow->isActiveSelf();
    MenuAction(isLogShown ? "Hide log window" : "Show log window",
               [this, isLogShown] { logWindow->setActive(!isLogShown); });
}

void TolvConsole::drawLog() {
    DebugGui gui;
    style(gui);
    gui.color = kQuietText;
    gui.label(formatText("{0} messages and {1} exceptions, the newest {2} of each, the newest last", messages().size(),
                         exceptions().size(), kMostCapturedLines));
    // Exceptions stand above the messages, so they can be seen without scrolling past up to 500
    // other lines.
    for (const std::string& line : exceptions()) {
        gui.color = Color{1, 0.3f, 0.37f, 1};
        gui.label(line);
    }
    gui.color = kText;
    for (const std::string& line : messages()) gui.label(line);
}

}  // namespace corvane
