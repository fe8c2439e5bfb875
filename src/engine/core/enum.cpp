/*
 * Parses the text of an enum declaration into parallel lists of names and values, which lookups in
 * either direction search by position.
 */
#include "engine/core/enum.h"

#include <algorithm>

#include "engine/core/text.h"

namespace corvane {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string& item : split(declaration, ',')) {
        const std::vector<std::string> sides = split(item, '=');
        const std::string name(trim(sides[0]));
        if (name.empty()) continue;
        // An explicit value restarts the count: `A = -1, B, C = 5, D` gives -1, 0, 5 and 6. A
        // value that is no number throws.
        if (sides.size() > 1) next = parseInt(sides[1]).value();
        names.push_back(name);
        values.push_back(next++);
    }
}

std::string EnumTable::nameOf(int value) const {
    const auto found = std::ranges::find(values, value);
    // When names share a value, the first one declared wins.
    return found == values.end() ? std::to_string(value) : names[found - values.begin()];
}

std::optional<int> EnumTable::valueOf(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(values[found - names.begin()]);
}

}  // namespace corvane
