/*
 * Writes log lines, keys and user ids to the service's journal, with nothing held back. Each call
 * asks succeeds() for itself, so one may be dropped without a word while the next goes through.
 */
#include "engine/data/data_node.h"
#include "services/crash_reports/crash_report_service.h"
#include "services/local_service.h"

namespace corvane {
namespace {

class LocalCrashReports final : public CrashReportService, public LocalService {
public:
    LocalCrashReports() : LocalService("crash-reports") {}

    void checkDependencies(Callback<DependencyStatus> done) override {
        // A failure is an answer here too: done runs with Unavailable.
        answerLater({this, [done](bool succeeded) {
                         done(succeeded ? DependencyStatus::Available : DependencyStatus::Unavailable);
                     }});
    }

    void log(std::string_view line) override {
        if (succeeds()) record("log", DataNode::map({{"text", line}}));
    }

    void setKey(std::string_view key, std::string_view value) override {
        if (succeeds()) recordChange("key", key, value);
    }

    void setUserId(std::string_view id) override {
        if (succeeds()) record("user", DataNode::map({{"id", id}}));
    }
};

}  // namespace

std::unique_ptr<CrashReportService> CrashReportService::create() { return std::make_unique<LocalCrashReports>(); }

}  // namespace corvane
