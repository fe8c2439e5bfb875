#pragma once

#include <string>
#include <vector>

#include "engine/core/vector.h"

namespace corvane {

class ScriptRun;

/// The finger of taps, holds and drags. `press` has one of its own, so that it can stay down during them.
inline constexpr int kScriptFinger = 1;

/// Puts a finger down on what the script names, and runs a frame; throws why not when it cannot be touched.
Vec2 landOn(ScriptRun& run, const std::string& objectName, int finger = kScriptFinger);
/// Lifts it there, and runs a frame.
void lift(ScriptRun& run, Vec2 pixel, int finger = kScriptFinger);
void tapOn(ScriptRun& run, const std::string& objectName);
/// Puts a finger down on it and lifts it in the same frame, as a quick mouse click does, and runs a frame.
void clickOn(ScriptRun& run, const std::string& objectName);
/// Lands on it, moves by `offset` pixels over that many seconds, waits and lifts.
void dragOn(ScriptRun& run, const std::string& objectName, Vec2 offset, float seconds, float hold = 0);
/// Runs frames until the object can be tapped, then taps it; throws after that many real seconds. Meanwhile it taps
/// whichever of `pastThese` can be tapped, such as the close buttons of popups that may come in the way.
void tapWhenTappable(ScriptRun& run, const std::string& objectName, float patience,
                     const std::vector<std::string>& pastThese = {});

}  // namespace corvane
