#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/data_node.h"

namespace corvane {

enum class JsonLayout { Compact, Indented };

/// Always gives valid JSON: NaN and infinities become null, and bytes that are not UTF-8 become U+FFFD. A fraction that
/// fits a float is written as the shortest text that reads back as that float.
std::string toJson(const DataNode& node, JsonLayout layout = JsonLayout::Compact);

/// Safe on any input. Throws `DataError`, which says where the text goes wrong.
DataNode parseJson(std::string_view text);
/// For callers that have no use for the reason.
std::optional<DataNode> tryParseJson(std::string_view text);

}  // namespace corvane
