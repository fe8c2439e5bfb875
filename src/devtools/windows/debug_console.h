#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace corvane {

/// A log window behind a "Console" button: every message of the run in a text to scroll through. The ` key opens and
/// closes it. It draws nothing while `Show` is off, but goes on collecting.
class DebugConsole : public Component {
public:
    static void describe(Type<DebugConsole>& type);

    /// The most characters that the shown text and the full text keep. Whole lines go from the front beyond that.
    static constexpr std::size_t kMostLogCharacters = 64 * 1024;
    static constexpr std::size_t kMostFullLogCharacters = 256 * 1024;

    void Subscribe();
    void HandleLog(std::string_view condition, std::string_view stackTrace, LogKind kind);
    /// Every message with its origin.
    const std::string& GetLogs() const { return _fullLog; }
    const std::string& shownLog() const { return _log; }
    bool isExpanded() const { return _expand; }

    Rect ButtonRect{0, 0, 200, 80};
    Rect PosRect{0, 80, 1000, 1000};
    Rect ViewRect{0, 0, 1000, 1000};
    bool Show = false;
    bool StackTrace = false;

private:
    void onCreate() override;
    void onUpdate() override;
    void onDebugGui() override;

    void collect(const LogMessage& message);

    bool _expand = false;
    Vec2 _scrollPos;
    std::string _log;
    std::string _fullLog;
    bool _subscribed = false;
};

}  // namespace corvane
