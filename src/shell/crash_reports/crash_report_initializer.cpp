/*
 * Holds calls to the crash reporter until its dependency check answers, then makes or drops them.
 * The answer and the waiting calls sit in run state, which the static methods share, so a caller
 * needs no instance.
 */
#include "shell/crash_reports/crash_report_initializer.h"

#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "services/services.h"

namespace corvane {
namespace {

struct Readiness {
    /// None until the check has answered.
    std::optional<DependencyStatus> status;
    std::vector<std::function<void(CrashReportService&)>> heldBack;
};

}  // namespace

bool CrashReportInitializer::ServicesReady() { return runState<Readiness>().status == DependencyStatus::Available; }

void CrashReportInitializer::whenReady(std::function<void(CrashReportService&)> call) {
    Readiness& readiness = runState<Readiness>();
    if (ServicesReady()) call(service<CrashReportService>());
    if (!readiness.status) readiness.heldBack.push_back(std::move(call));
}

void CrashReportInitializer::onCreate() { object().keepAcrossScenes(); }

void CrashReportInitializer::onStart() {
    if (!ServicesReady()) service<CrashReportService>().checkDependencies(&onDependenciesChecked);
}

void CrashReportInitializer::onDependenciesChecked(DependencyStatus status) {
    // A later start may ask again after a failed check, but once Available, no late answer changes
    // the status.
    if (ServicesReady()) return;
    Readiness& readiness = runState<Readiness>();
    // Stored before the loop: without an answer, whenReady would hold each call back again.
    readiness.status = status;
    for (auto& call : std::exchange(readiness.heldBack, {})) whenReady(std::move(call));
    if (!ServicesReady()) Log::error("Could not resolve the crash reporter's dependencies: " + enumName(status));
}

}  // namespace corvane
