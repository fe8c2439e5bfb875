#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

/// "unknown field 'helth'; did you mean 'health'?": names the nearest valid name, when there is any.
std::string unknownName(std::string_view what, std::string_view name, const std::vector<std::string>& validNames);

}  // namespace corvane
