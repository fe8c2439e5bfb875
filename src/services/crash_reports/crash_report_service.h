#pragma once

#include <memory>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/enum.h"

namespace corvane {

CORVANE_ENUM(DependencyStatus, Available, Unavailable);

/// Keeps what led up to a crash. It may be used only after its dependencies were found available.
class CrashReportService {
public:
    static std::unique_ptr<CrashReportService> create();
    virtual ~CrashReportService() = default;

    virtual void checkDependencies(Callback<DependencyStatus> done) = 0;

    virtual void log(std::string_view line) = 0;
    virtual void setKey(std::string_view key, std::string_view value) = 0;
    virtual void setUserId(std::string_view id) = 0;
};

}  // namespace corvane
