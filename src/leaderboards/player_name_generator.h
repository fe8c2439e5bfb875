#pragma once

#include <string>

namespace corvane {

class PlayerNameGenerator {
public:
    /// Two or three short words run together, such as "Redstarfox": at most twelve letters.
    static std::string GenerateNewPlayerName();
};

}  // namespace corvane
