#pragma once

#include <string_view>

#include "engine/data/data_node.h"

namespace corvane {

/// Reads one YAML document. Every scalar becomes a text, and every node knows its line. Throws `DataError`.
DataNode parseYaml(std::string_view text, std::string_view fileName);

}  // namespace corvane
