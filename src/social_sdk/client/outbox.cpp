/*
 * Posted calls gather in one list and log lines in another until deliver and deliverLog hand them
 * to the application. A delivery first moves its batch aside, so calls posted by a running
 * callback wait for the next delivery. Closing ends both paths and runs only those waiting calls
 * that complete a request.
 */
#include "social_sdk/client/outbox.h"

#include <utility>

namespace social_sdk {
namespace {

// Bounds the memory used when the application never calls CheckLogs.
constexpr size_t kMostWaitingLines = 1000;

}  // namespace

void Outbox::raise(ESocialEvent event) {
    log(ESCLogLevel::Events, "Social event " + std::to_string(handOut(event)));
    post(delegates.socialEvent, event);
}

void Outbox::log(ESCLogLevel category, std::string line) {
    if ((logLevel & handOut(category)) == 0) return;
    if (lines.size() == kMostWaitingLines) lines.pop_front();
    lines.push_back(std::move(line));
}

void Outbox::deliver() {
    delivering = std::exchange(calls, {});
    for (next = 0; next < delivering.size() && !closed;) delivering[next++].run();
    delivering.clear();
}

void Outbox::close() {
    if (closed) return;
    std::vector<Call> rest;
    for (std::size_t i = next; i < delivering.size(); ++i) rest.push_back(std::move(delivering[i]));
    // Moves past the calls just taken over, so that an enclosing loop in deliver does not run
    // their emptied remains.
    next = delivering.size();
    for (Call& call : std::exchange(calls, {})) rest.push_back(std::move(call));
    closed = true;
    for (const Call& call : rest) {
        if (call.completesRequest) call.run();
    }
}

void Outbox::deliverLog() {
    if (lines.empty()) return;
    for (const std::string& line : std::exchange(lines, {})) {
        if (!closed && delegates.log) delegates.log(line.c_str());
    }
}

}  // namespace social_sdk
