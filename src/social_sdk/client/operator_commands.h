#pragma once

#include <string>
#include <string_view>

namespace social_sdk {

class Client;

/// Does to the embedded backend what its operator, the network or another player might; docs/backend.md lists the
/// commands. Returns what went wrong, or an empty text.
std::string runOperatorCommand(Client& client, std::string_view line);

}  // namespace social_sdk
