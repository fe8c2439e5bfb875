#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/core/format.h"

namespace corvane {

/// Adds breadcrumbs and keys to crash reports. Calls made before the reporter is ready are held back, in order, until
/// it is; when it turns out to be unavailable they are dropped. Values are texts, numbers, flags or named enums.
class CrashReportHelper {
public:
    /// One breadcrumb of the values joined with blanks.
    template <class... Values>
    static void Log(const Values&... messageParams) {
        logJoined({FormatArgument(messageParams)...});
    }
    static void SetKeyValue(std::string_view key, const FormatArgument& value);
    static void SetUserIdentifier(std::string_view id);
    /// Does nothing: a player's name stays out of crash reports.
    static void SetUserName(std::string_view) {}

private:
    static void logJoined(std::initializer_list<FormatArgument> values);
};

}  // namespace corvane
