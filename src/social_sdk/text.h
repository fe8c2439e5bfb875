#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace social_sdk {

/// The whole text as a decimal number.
std::optional<int64_t> parseNumber(std::string_view text);

std::string lowerAscii(std::string text);

/// Removes the first word, and the blanks around it, from `text` and returns it.
std::string takeWord(std::string_view& text);

/// Compares dotted versions number by number, so that "1.9" is older than "1.10" and "1.0" is not older than "1".
bool isOlderVersion(std::string_view version, std::string_view than);

}  // namespace social_sdk
