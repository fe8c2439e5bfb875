#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an `enum class` whose values have names at run time, for content, texts and logs. Use it at namespace
/// scope; explicit values are plain decimal numbers.
///
///     CORVANE_ENUM(StatusEffectIds, STATUS_NONE = -1, STATUS_BURNING, STATUS_STUNNED);
#define CORVANE_ENUM(Name, ...)                                                           \
    enum class Name : int { __VA_ARGS__ };                                                \
    [[maybe_unused]] constexpr const char* enumDeclaration(Name) { return #__VA_ARGS__; } \
    static_assert(true)

namespace corvane {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { enumDeclaration(value); };

/// The names and numbers of one enum, in declaration order.
class EnumTable {
public:
    explicit EnumTable(std::string_view declaration);

    /// The number in decimal when the value has no name.
    std::string nameOf(int value) const;
    std::optional<int> valueOf(std::string_view name) const;

    std::vector<std::string> names;
    std::vector<int> values;
};

template <NamedEnum E>
const EnumTable& enumTable() {
    static const EnumTable table(enumDeclaration(E{}));
    return table;
}

template <NamedEnum E>
std::string enumName(E value) {
    return enumTable<E>().nameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> parseEnum(std::string_view name) {
    const std::optional<int> value = enumTable<E>().valueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> enumValues() {
    std::vector<E> values;
    for (const int value : enumTable<E>().values) values.push_back(static_cast<E>(value));
    return values;
}

}  // namespace corvane
