#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "services/crash_reports/crash_report_service.h"

namespace corvane {

/// Checks that the reporting services can run, and keeps its parent, the services' object, across scenes.
class CrashReportInitializer : public Component {
public:
    /// Turns true at most once a run.
    static bool ServicesReady();

    /// Makes the call now if the services are ready, later if they still may be, and never if they are unavailable.
    static void whenReady(std::function<void(CrashReportService&)> call);

private:
    void onCreate() override;
    void onStart() override;
    static void onDependenciesChecked(DependencyStatus status);
};

}  // namespace corvane
