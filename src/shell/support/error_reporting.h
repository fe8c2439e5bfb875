#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

/// The report button of the error popup beside it.
class ErrorReporting : public Component {
public:
    void ReportIssue(const std::string& ErrorCode, const std::string& AdditionalData);
};

}  // namespace corvane
