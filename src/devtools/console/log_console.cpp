/*
 * Collects log messages as lines of text and draws them in a scrolling window, with a row below
 * for each console variable and a Close button at the foot. Messages are captured even while the
 * window is hidden, so earlier lines are there when it opens. The static calls reach the one
 * instance, and drawing happens only while its shown flag is set. Text typed into a row stays in a
 * draft until Set hands it to the variable, whose listeners then act on it.
 */
#include "devtools/console/log_console.h"

#include "devtools/console/console_variable.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/debug_gui.h"
#include "engine/render/screen.h"
#include "engine/scene/describe.h"

namespace corvane {
namespace {

constexpr float kMargin = 16;
constexpr float kRowHeight = 40;
constexpr float kButtonWidth = 120;
/// Rows at the foot for each variable, and one for closing.
constexpr float kFootRows = 2;
/// Dark enough for the white lines, and the game still shows through.
constexpr Color kBackground{0.04f, 0.06f, 0.1f, 0.88f};
constexpr Color kWarningColor{1, 0.8f, 0.3f, 1};
constexpr Color kErrorColor{1, 0.4f, 0.4f, 1};

}  // namespace

void LogConsole::describe(Type<LogConsole>& type) {
    DESCRIBE_FIELDS(type, maxLines);
    DESCRIBE_STATE(type, _isShown);
}

void LogConsole::Show() {
    if (const Ref<LogConsole> console = Instance()) console->_isShown = true;
}

void LogConsole::Hide() {
    if (const Ref<LogConsole> console = Instance()) console->_isShown = false;
}

bool LogConsole::isShown() { return Instance() && Instance()->_isShown; }

void LogConsole::onCreate() {
    // A console that fails to become the instance never subscribes to the log, so it gathers no
    // lines.
    if (!claimInstance()) return;
    Log::messages().add(this, &LogConsole::capture);
}

void LogConsole::capture(const LogMessage& message) {
    // The kind is put in front of the text, and onDebugGui picks the line's colour from that
    // prefix. Renaming a message kind would turn its lines white. The limit below is at least 1,
    // so a maxLines of 0 or less still keeps the newest line.
    _lines.push_back(formatText("{0}: {1}", enumName(message.kind), message.text));
    while (std::ssize(_lines) > std::max(maxLines, 1)) _lines.pop_front();
}

void LogConsole::onDebugGui() {
    if (!_isShown) return;
    const std::vector<ConsoleVariable*> variables = Variables::all();
    const Vec2 screen = Screen::size();
    const Rect window{kMargin, kMargin, screen.x - 2 * kMargin, screen.y - 2 * kMargin};
    // With one variable this is (1 + 2) * 40 = 120, which the scroll area leaves free at the
    // bottom of the window.
    const float footHeight = (static_cast<float>(variables.size()) + kFootRows) * kRowHeight;

    DebugGui gui;
    gui.color = kBackground;
    gui.fill(window);
    gui.beginScroll({window.x, window.y, window.width, window.height - footHeight}, _scroll);
    for (const std::string& line : _lines) {
        gui.color = line.starts_with("Warning")                                  ? kWarningColor
                    : line.starts_with("Error") || line.starts_with("Exception") ? kErrorColor
                                                                                 : Color{1, 1, 1, 1};
        gui.label(line);
    }
    gui.endScroll();
    // The colour stays as the last line left it, so without this the Close button could be drawn
    // in a warning's or error's colour.
    gui.color = Color{1, 1, 1, 1};
    drawVariables();
    if (gui.button({window.x, window.y + window.height - kRowHeight, kButtonWidth, kRowHeight - 4}, "Close")) Hide();
}

/// A value is set when the developer presses Set, not at each key, so that only whole lines are run.
void LogConsole::drawVariables() {
    const std::vector<ConsoleVariable*> variables = Variables::all();
    // Must come before the rows index into the drafts. Text already typed is kept and added
    // entries start empty, so a field does not begin with the variable's current value.
    _edits.resize(variables.size());
    const Vec2 screen = Screen::size();
    // With one variable the row starts 16 + 2 * 40 = 96 above the screen's bottom edge and ends at
    // 56, just where the Close button begins.
    float top = screen.y - kMargin - (static_cast<float>(variables.size()) + kFootRows - 1) * kRowHeight;
    DebugGui gui;
    for (std::size_t index = 0; index < variables.size(); ++index, top += kRowHeight) {
        const float fieldWidth = screen.x - 4 * kMargin - 2 * kButtonWidth;
        gui.label({2 * kMargin, top, kButtonWidth * 2, kRowHeight}, variables[index]->name(),
                  DebugGui::Align::MiddleLeft);
        gui.textField({2 * kMargin + kButtonWidth * 2, top, fieldWidth - kButtonWidth * 2, kRowHeight - 4},
                      _edits[index]);
        if (gui.button({screen.x - 2 * kMargin - kButtonWidth, top, kButtonWidth, kRowHeight - 4}, "Set")) {
            variables[index]->setValue(_edits[index]);
        }
    }
}

}  // namespace corvane
