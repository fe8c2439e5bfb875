/*
 * Flattens a resource's JSON object into a map from name to text once, then parses that text into
 * the type a caller asks for at each read.
 */
#include "shell/remote_config/remote_config_resource.h"

#include <fmt/format.h>
#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/json.h"

namespace corvane {

template <RemoteValue T>
std::optional<T> parseRemoteValue(std::string_view text) {
    if constexpr (std::same_as<T, bool>) {
        return parseBool(text);
    } else if constexpr (std::same_as<T, int>) {
        return parseInt(text);
    } else if constexpr (std::same_as<T, std::int64_t>) {
        return parseInt64(text);
    } else if constexpr (std::same_as<T, float>) {
        return parseGroupedFloat(text);
    } else {
        // Only `std::string` gets here, and it cannot fail, so a text read never logs a parsing
        // error.
        return std::string(text);
    }
}

void logRemoteParsingError(std::string_view resourceId, std::string_view attributeName) {
    Log::error(fmt::format("Remote configuration parsing error: {} {}", resourceId, attributeName));
}

RemoteConfigResource::RemoteConfigResource(std::string resourceId, std::string_view json) : id(std::move(resourceId)) {
    const DataNode object = parseJson(json);
    if (!object.isMap()) object.failExpecting("an object");
    for (const auto& [name, value] : object.entries()) {
        // Kept as text whatever its JSON type, so the reader's `T` decides: the number 5 can be
        // read as an int, a float or a string.
        if (!value.isNull()) attributes[name] = value.asText();
    }
}

template <RemoteValue T>
T RemoteConfigResource::GetAttribute(std::string_view attributeName, T defaultValue) const {
    const auto found = attributes.find(attributeName);
    if (found == attributes.end()) return defaultValue;
    if (std::optional<T> value = parseRemoteValue<T>(found->second)) return std::move(*value);

    logRemoteParsingError(id, attributeName);
    return defaultValue;
}

int RemoteConfigResource::numberedEnd(std::string_view prefix) const {
    int end = 0;
    for (const auto& [name, value] : attributes) {
        if (!std::string_view(name).starts_with(prefix)) continue;
        const std::string_view number = std::string_view(name).substr(prefix.size());
        const std::optional<int> n = parseInt(number);
        // Writing the number back and comparing refuses spellings such as "07", and the largest
        // int is left out because adding 1 would overflow. With "Level0", "Level2" and "Level07"
        // the result is 3; the gap at 1 is not noticed.
        if (n && *n >= 0 && *n < std::numeric_limits<int>::max() && toText(*n) == number) end = std::max(end, *n + 1);
    }
    return end;
}

// Both templates are defined in this file, so a type added to `RemoteValue` also needs a line
// below.
#define CORVANE_REMOTE_VALUE(T)                                   \
    template std::optional<T> parseRemoteValue(std::string_view); \
    template T RemoteConfigResource::GetAttribute(std::string_view, T) const
CORVANE_REMOTE_VALUE(bool);
CORVANE_REMOTE_VALUE(int);
CORVANE_REMOTE_VALUE(std::int64_t);
CORVANE_REMOTE_VALUE(float);
CORVANE_REMOTE_VALUE(std::string);
#undef CORVANE_REMOTE_VALUE

}  // namespace corvane
