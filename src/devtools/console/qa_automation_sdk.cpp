/*
 * Holds the few parts of the QA kit's interface that need a body: sorting a command's answer into
 * response or error, keeping screen options, and an analytics event that drops its parameters.
 */
#include "devtools/console/qa_automation_sdk.h"

#include <algorithm>

#include "engine/core/run_state.h"

namespace corvane::velta {

ExecCommandResult::ExecCommandResult(int errorCode, std::string message) : ErrorCode(errorCode) {
    (errorCode == ResponseCodes::SUCCESS ? Response : ErrorMessage) = std::move(message);
}

void ScreenInfo::AddOptions(const std::vector<std::string>& names) {
    // Appended in order, with duplicates kept.
    options.insert(options.end(), names.begin(), names.end());
}

bool ScreenInfo::HasOption(std::string_view name) const { return std::ranges::find(options, name) != options.end(); }

AnalyticsEvent& AnalyticsEvent::AddParam(std::string_view, std::string_view) { return *this; }

AnalyticsEventNull& AnalyticsEventNull::shared() { return runState<AnalyticsEventNull>(); }

}  // namespace corvane::velta
