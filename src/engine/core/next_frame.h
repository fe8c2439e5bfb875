#pragma once

#include "engine/core/callback.h"

namespace corvane {

/// Runs a callback once at the beginning of the next frame: how anything answers "later, never inside the call".
void runNextFrame(Callback<> callback);

namespace detail {
void runCallbacksOfThisFrame();
}

}  // namespace corvane
