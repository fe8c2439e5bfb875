#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/script/script.h"
#include "engine/core/event.h"
#include "engine/data/data_node.h"

namespace corvane {

class Text;
struct LogMessage;

/// Plays a script against the running game, and remembers the first thing that went wrong.
class ScriptRun : public Tracked {
public:
    explicit ScriptRun(const Script& toPlay) : script(toPlay) {}

    void play(const std::function<void()>& startGame, std::function<void()> runFrame);
    /// The script's line and the reason.
    const std::optional<std::string>& failure() const { return firstFailure; }

    // For the steps.

    /// Throws when an error has been logged or a missing text shown.
    void frame();
    /// Real seconds, rounded up to whole frames.
    void runFor(float seconds);
    void saveShot(const std::string& fileName) const;
    bool wasLogged(std::string_view text) const;
    /// Where inside the current step the run is, for a step that makes many inputs; a failure names it after the line.
    void setMoment(std::string text) { moment = std::move(text); }

    /// Raised before each frame, for steps that go on in the background.
    Event<> beforeFrame;
    /// By name. They are kept in the data folder, so that a script can check what an earlier launch left.
    DataNode remembered = DataNode::map();

private:
    void loadRemembered();
    void saveRemembered() const;
    void onMessage(const LogMessage& message);
    void onTextShown(const Text& text);
    void fail(const std::string& reason);

    const Script& script;
    std::function<void()> runOneFrame;
    std::string place = "before the first step";
    std::string moment;
    std::vector<std::string> messages;
    std::optional<std::string> firstFailure;
};

}  // namespace corvane
