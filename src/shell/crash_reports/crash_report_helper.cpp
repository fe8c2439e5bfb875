/*
 * Turns each call into a small task for the crash reporter, handed to whenReady and run with the
 * reporter once there is one.
 */
#include "shell/crash_reports/crash_report_helper.h"

#include "shell/crash_reports/crash_report_initializer.h"

namespace corvane {

void CrashReportHelper::logJoined(std::initializer_list<FormatArgument> values) {
    std::vector<std::string> texts;
    for (const FormatArgument& value : values) texts.push_back(value.format({}));
    // The line is joined now and owned by the task, since the arguments may be gone when a
    // held-back call runs.
    CrashReportInitializer::whenReady([line = join(texts, " ")](CrashReportService& reporter) { reporter.log(line); });
}

void CrashReportHelper::SetKeyValue(std::string_view key, const FormatArgument& value) {
    CrashReportInitializer::whenReady([name = std::string(key), text = value.format({})](CrashReportService& reporter) {
        reporter.setKey(name, text);
    });
}

void CrashReportHelper::SetUserIdentifier(std::string_view id) {
    CrashReportInitializer::whenReady(
        [user = std::string(id)](CrashReportService& reporter) { reporter.setUserId(user); });
}

}  // namespace corvane
