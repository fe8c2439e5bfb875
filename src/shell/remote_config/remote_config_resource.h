#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/string_map.h"

namespace corvane {

template <class T>
concept RemoteValue = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::int64_t> ||
                      std::same_as<T, float> || std::same_as<T, std::string>;

/// None when the text does not spell a `T`. In a float, commas group digits: "1,5" is fifteen.
template <RemoteValue T>
std::optional<T> parseRemoteValue(std::string_view text);

void logRemoteParsingError(std::string_view resourceId, std::string_view attributeName);

/// One named set of remote attributes.
class RemoteConfigResource {
public:
    /// Throws `DataError` unless `json` is an object of plain values. An attribute that is null is left out.
    RemoteConfigResource(std::string resourceId, std::string_view json);

    /// Gives the default for a missing attribute, and, after logging an error, for one that is no `T`.
    template <RemoteValue T>
    T GetAttribute(std::string_view attributeName, T defaultValue) const;
    std::string GetAttribute(std::string_view attributeName, const char* defaultValue) const {
        return GetAttribute<std::string>(attributeName, defaultValue);
    }

    std::size_t attributeCount() const { return attributes.size(); }
    /// One past the highest number n for which there is an attribute `prefix` + n (n written plainly); 0 for none.
    int numberedEnd(std::string_view prefix) const;

private:
    std::string id;
    StringMap<std::string> attributes;
};

}  // namespace corvane
