#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/data/data_node.h"

namespace corvane {

/// A compact, exact form of a tree, for data that only this game reads.
std::vector<std::uint8_t> toBinary(const DataNode& node);

/// Safe on any input; zero bytes after the data are ignored. Throws `DataError`.
DataNode parseBinary(std::span<const std::uint8_t> bytes);

}  // namespace corvane
