#pragma once

#include <vector>

namespace corvane {

/// A grid of values to paint on, top row first.
template <class Value>
struct Raster {
    Raster() = default;
    Raster(int columns, int rows, Value fill = {})
        : width(columns), height(rows), values(static_cast<std::size_t>(columns * rows), fill) {}

    Value& at(int x, int y) { return values[static_cast<std::size_t>(y * width + x)]; }
    const Value& at(int x, int y) const { return values[static_cast<std::size_t>(y * width + x)]; }

    int width = 0;
    int height = 0;
    std::vector<Value> values;
};

}  // namespace corvane
