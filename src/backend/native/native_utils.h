#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/codec.h"
#include "engine/data/json.h"

namespace corvane::native {

/// Texts and JSON on their way to and from the library. A record is any type with a `describe` function.
struct Utils {
    static std::string NotNullString(std::optional<std::string> Value) { return std::move(Value).value_or(""); }

    template <class T>
    static std::string SerializeData(const T& Data) {
        return toJson(toData(Data));
    }

    /// None when the text is not a JSON object that fits `T`. Unknown keys are ignored; missing ones keep their
    /// default.
    template <class T>
    static std::optional<T> DeserializeData(std::string_view Data) {
        try {
            const DataNode node = parseJson(Data);
            if (!node.isMap()) return std::nullopt;
            return fromData<T>(node, {.isStrict = false});
        } catch (const DataError&) {
            return std::nullopt;
        }
    }
};

}  // namespace corvane::native
