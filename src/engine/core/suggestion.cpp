/*
 * Words the message for an unknown name and suggests the valid name with the smallest edit
 * distance, ignoring ASCII case.
 */
#include "engine/core/suggestion.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <numeric>

namespace corvane {
namespace {

std::size_t editDistance(std::string_view a, std::string_view b) {
    // `row[j]` is the distance from the letters of `a` read so far to the first j bytes of `b`.
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const unsigned char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t j = 0; j < b.size(); ++j) {
            const bool same = std::tolower(letter) == std::tolower(static_cast<unsigned char>(b[j]));
            // The old cell must survive its overwriting, as it is the diagonal for the next
            // column.
            diagonal = std::exchange(row[j + 1], std::min({row[j] + 1, row[j + 1] + 1, diagonal + (same ? 0 : 1)}));
        }
    }
    return row.back();
}

}  // namespace

std::string unknownName(std::string_view what, std::string_view name, const std::vector<std::string>& validNames) {
    const std::string message = fmt::format("unknown {} '{}'", what, name);
    const auto nearest =
        std::ranges::min_element(validNames, {}, [&](const std::string& valid) { return editDistance(name, valid); });
    // On a tie the earliest name wins, however distant it is; an empty list gives no suggestion.
    return nearest == validNames.end() ? message : fmt::format("{}; did you mean '{}'?", message, *nearest);
}

}  // namespace corvane
