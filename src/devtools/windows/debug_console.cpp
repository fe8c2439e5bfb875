#include "devtools/windows/debug_console.h"

#include "engine/input/input.h"
#include "engine/render/debug_gui.h"
#include "engine/scene/describe.h"

namespace corvane {
namespace {

/// Room for the text area's scroll bar inside the content.
constexpr float kScrollBarRoom = 50;
/// Nearly opaque, so that the text stays legible over the explorer or a busy screen.
constexpr Color kBackdrop{0.043f, 0.07f, 0.149f, 0.96f};

void appendKeepingTail(std::string& text, std::string_view more, std::size_t most) {
    text += more;
    if (text.size() <= most) return;
    // Whole lines go, unless the newest line alone is too long.
    const std::size_t lineEnd = text.find('\n', text.size() - most - 1);
    const bool isLineKept = lineEnd != std::string::npos && lineEnd + 1 < text.size();
    text.erase(0, isLineKept ? lineEnd + 1 : text.size() - most);
}

}  // namespace

void DebugConsole::describe(Type<DebugConsole>& type) {
    DESCRIBE_FIELDS(type, ButtonRect, PosRect, ViewRect, Show, StackTrace);
    DESCRIBE_STATE(type, _expand, _subscribed);
}

void DebugConsole::onCreate() { Subscribe(); }

void DebugConsole::Subscribe() {
    if (_subscribed) return;
    Log::messages().add(this, &DebugConsole::collect);
    _subscribed = true;
}

void DebugConsole::collect(const LogMessage& message) { HandleLog(message.text, message.origin, message.kind); }

/// The kind of message makes no difference here.
void DebugConsole::HandleLog(std::string_view condition, std::string_view stackTrace, LogKind) {
    std::string shown = std::string(condition) + "\n";
    if (StackTrace) shown += std::string(stackTrace) + "\n";
    appendKeepingTail(_log, shown, kMostLogCharacters);
    appendKeepingTail(_fullLog, std::string(condition) + "\n" + std::string(stackTrace) + "\n", kMostFullLogCharacters);
}

void DebugConsole::onUpdate() {
    if (Input::wasPressed(Key::Backquote)) _expand = !_expand;
}

void DebugConsole::onDebugGui() {
    if (!Show) return;
    DebugGui gui;
    if (gui.button(ButtonRect, "Console")) _expand = !_expand;
    if (!_expand) return;
    gui.beginScroll(PosRect, _scrollPos, ViewRect.size());
    gui.color = kBackdrop;
    gui.fill({_scrollPos.x, _scrollPos.y, PosRect.width, PosRect.height});
    gui.color = Color::white();
    gui.textArea({0, 0, ViewRect.width - kScrollBarRoom, ViewRect.height}, _log);
    gui.endScroll();
}

}  // namespace corvane
