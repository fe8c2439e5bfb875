#include "shell/shell_types.h"

#include "shell/crash_reports/crash_report_initializer.h"
#include "shell/main_thread/main_thread_exec_manager.h"
#include "shell/remote_config/remote_config_manager.h"

namespace corvane {

void registerShellTypes() { registerTypes<CrashReportInitializer, MainThreadExecManager, RemoteConfigManager>(); }

}  // namespace corvane
