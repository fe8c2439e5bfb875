/*
 * Gives asks their ids, starts and finishes them, and keeps the pending ones in a map by id. An
 * ask is entered when it is made and taken out once, when its completion looks it up.
 */
#include "backend/client/ask.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "state/debug.h"

namespace corvane {
namespace {

struct AskIds {
    uint32_t LastAskID = 0;
};

}  // namespace

uint32_t Ask::GenerateAskID() { return ++runState<AskIds>().LastAskID; }

Ask& Ask::StartExecution() {
    StartedExecution = true;
    OnExecutionStart();
    return *this;
}

void Ask::MarkAsFinished() {
    // Set before the handlers run, so a waiting routine is released even if one of them throws.
    finished = true;
    try {
        // The handlers are let go, since one that holds this ask would keep it for ever.
        std::exchange(OnFinished, {})(*this);
    } catch (...) {
        Debug::LogError(
            "Serious error encountered while processing KVEL ask. Preventing exception from crashing the game.");
        Log::caughtException();
    }
}

bool Ask::keepWaiting() const {
    if (!StartedExecution) {
        Debug::LogError("Waiting for ask before Execution has been started! It will probably never finish...");
    }
    return !finished;
}

void AskManager::enter(std::shared_ptr<Ask> ask) {
    const uint32_t id = ask->AskID();
    // A second entry under the same id is refused, and the first stays.
    if (!PendingAsks.emplace(id, std::move(ask)).second) throw std::logic_error("The ask is already pending");
}

std::shared_ptr<Ask> AskManager::take(uint32_t id) {
    auto entry = PendingAsks.extract(id);
    // An unknown id gives an empty node, hence null.
    return entry ? std::move(entry.mapped()) : nullptr;
}

}  // namespace corvane
