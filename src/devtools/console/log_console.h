#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/vector.h"
#include "state/persistent.h"

namespace corvane {

struct LogMessage;

/// The developer's window onto the log, with the console variables to edit. Only development builds keep one; it
/// stays hidden until a gesture or a command shows it.
class LogConsole : public Persistent<LogConsole> {
public:
    static void describe(Type<LogConsole>& type);

    /// These do nothing while there is no console.
    static void Show();
    static void Hide();
    static bool isShown();

    /// The newest last.
    const std::deque<std::string>& lines() const { return _lines; }

private:
    void onCreate() override;
    void onDebugGui() override;

    void capture(const LogMessage& message);
    void drawVariables();

    /// The oldest go first.
    int maxLines = 300;

    bool _isShown = false;
    std::deque<std::string> _lines;
    /// What is being typed for each variable, until it is set.
    std::vector<std::string> _edits;
    Vec2 _scroll;
};

}  // namespace corvane
