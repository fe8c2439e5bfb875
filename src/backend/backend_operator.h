#pragma once

#include <string_view>

namespace corvane {

/// Does to the embedded backend what its operator might, such as "ban" or "maintenance 3600": the play-script step
/// `service backend ...`. It works before there is a client. Throws std::invalid_argument when the command fails.
void operateBackend(std::string_view commandLine);

}  // namespace corvane
