#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

/// The standard alphabet with `=` padding, on one line.
std::string toBase64(std::span<const std::uint8_t> bytes);
std::string toBase64(std::string_view text);

/// Nothing unless the text is whole, padded Base64. Spaces and line breaks are skipped.
std::optional<std::vector<std::uint8_t>> fromBase64(std::string_view text);

}  // namespace corvane
