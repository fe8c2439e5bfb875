#pragma once

#include <string>
#include <utility>

namespace corvane {

class DataNode;

/// The name of a glyph of the icon font, such as "rocket". Content is checked against the font when it is read.
struct IconName {
    IconName() = default;
    IconName(std::string text) : name(std::move(text)) {}
    IconName(const char* text) : name(text) {}

    static IconName fromData(const DataNode& node);
    DataNode toData() const;

    bool empty() const { return name.empty(); }

    std::string name;
};

}  // namespace corvane
