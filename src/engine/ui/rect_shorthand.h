#pragma once

#include "engine/data/data_node.h"

namespace corvane {

/// Turns the value of an object's `rect:` key into its position and `UiRect`. docs/ui.md has the format.
DataNode expandRect(const DataNode& value);

}  // namespace corvane
