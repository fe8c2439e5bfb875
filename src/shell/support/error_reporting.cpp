#include "shell/support/error_reporting.h"

namespace corvane {

// TODO(shell): post the report, or offer to copy it.
void ErrorReporting::ReportIssue(const std::string& /*ErrorCode*/, const std::string& /*AdditionalData*/) {}

}  // namespace corvane
