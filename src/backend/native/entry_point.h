#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/native/base_data.h"
#include "backend/native/native_library.h"

namespace corvane::native {

/// Turns what the game passes into the parameter type `T` of the C interface. It lives as long as the call.
template <class T>
struct Argument {
    Argument(T passed) : value(passed) {}
    T get() const { return value; }

    T value;
};

template <>
struct Argument<Bool> {
    Argument(bool passed) : value(passed) {}
    Bool get() const { return toBool(value); }

    bool value;
};

template <>
struct Argument<Text> {
    Argument(Text text) : value(text) {}
    Argument(const std::string& text) : value(text.c_str()) {}
    Argument(const std::optional<std::string>& text) : value(text ? text->c_str() : nullptr) {}
    Text get() const { return value; }

    Text value;
};

template <>
struct Argument<Ints> {
    Argument(const std::vector<int32_t>& numbers) : value(numbers.data()) {}
    Ints get() const { return value; }

    Ints value;
};

template <>
struct Argument<Texts> {
    Argument(const std::vector<std::string>& texts) {
        for (const std::string& text : texts) table.push_back(text.c_str());
        table.push_back(nullptr);
    }
    Texts get() const { return table.data(); }

    std::vector<Text> table;
};

template <>
struct Argument<Handle> {
    Argument(Handle raw) : value(raw) {}
    Argument(const BaseData& record) : value(record.lend()) {}
    Handle get() const { return value; }

    Handle value;
};

/// What the game makes of a value that the library gives it. A text is copied at once; a null one is missing.
template <class T>
auto received(T value) {
    if constexpr (std::is_same_v<T, Bool>) {
        return isTrue(value);
    } else if constexpr (std::is_same_v<T, Text>) {
        return value ? std::optional<std::string>(value) : std::nullopt;
    } else {
        return value;
    }
}

inline int32_t countOf(const auto& list) { return static_cast<int32_t>(list.size()); }

template <class Signature>
class EntryPoint;

/// A function of the library, bound by name at its first call. A call that cannot bind throws; the next tries again.
template <class Result, class... Parameters>
class EntryPoint<Result(Parameters...)> {
public:
    explicit constexpr EntryPoint(const char* exportedName) : name(exportedName) {}

    auto operator()(Argument<Parameters>... arguments) const {
        if (!function) function = reinterpret_cast<Result (*)(Parameters...)>(findEntryPoint(name));
        if constexpr (std::is_void_v<Result>) {
            function(arguments.get()...);
        } else {
            return received(function(arguments.get()...));
        }
    }

private:
    const char* name;
    mutable Result (*function)(Parameters...) = nullptr;
};

}  // namespace corvane::native
