#pragma once

#include <functional>
#include <string>

namespace corvane {

class ScriptRun;
class Words;

struct Verdict {
    bool holds;
    /// What is the case, for the message when it does not hold.
    std::string found;
};

/// Something that `expect` and `until` can ask about the running game.
using Condition = std::function<Verdict(const ScriptRun&)>;

Condition readCondition(Words& words);

}  // namespace corvane
