#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace corvane {

/// Where in a content file something was written.
struct SourceLocation {
    /// Lives as long as the program; null for data that came from no file.
    const char* file = nullptr;
    int line = 0;

    static SourceLocation inFile(std::string_view file, int line = 1);
};

/// Data that is not what its reader expected. The message starts with "file:line: " when that is known.
class DataError : public std::runtime_error {
public:
    DataError(SourceLocation where, std::string_view problem);
};

/// A tree of plain values: the one form that content (YAML), the profile (JSON, XML) and binary data are read into and
/// written from. Maps keep their order. The `as...` readers throw a `DataError` that says what was expected.
class DataNode {
public:
    enum class Kind { Null, Bool, Int, Float, Text, List, Map };
    struct Entry;
    using List = std::vector<DataNode>;
    using Map = std::vector<Entry>;

    DataNode();
    DataNode(bool flag);
    DataNode(std::int64_t number);
    template <std::integral I>
    DataNode(I number) : DataNode(static_cast<std::int64_t>(number)) {}
    DataNode(double number);
    DataNode(std::string text);
    DataNode(std::string_view text);
    DataNode(const char* text);
    DataNode(List items);
    DataNode(Map entries);
    DataNode(const DataNode&);
    DataNode(DataNode&&) noexcept;
    DataNode& operator=(const DataNode&);
    DataNode& operator=(DataNode&&) noexcept;
    ~DataNode();

    static DataNode list(std::initializer_list<DataNode> items = {});
    static DataNode map();
    static DataNode map(std::initializer_list<Entry> entries);

    Kind kind() const { return static_cast<Kind>(value.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isText() const { return kind() == Kind::Text; }
    bool isList() const { return kind() == Kind::List; }
    bool isMap() const { return kind() == Kind::Map; }
    /// Also true for a text that spells a number: YAML and XML scalars are all texts.
    bool isNumber() const;

    bool asBool() const;
    int asInt() const;
    std::int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    /// Any scalar as text; null gives the empty text.
    std::string asText() const;

    /// Null counts as an empty list or map, and turns into one when changed.
    const List& items() const;
    List& items();
    const Map& entries() const;
    Map& entries();

    /// The value under a key; null when there is none or this is not a map.
    const DataNode* find(std::string_view key) const;
    DataNode* find(std::string_view key);
    /// The value under a key that must be there.
    const DataNode& at(std::string_view key) const;
    /// The value under a key, added as null when missing.
    DataNode& operator[](std::string_view key);
    /// Removes a key and gives its value, or null.
    DataNode take(std::string_view key);

    /// Lays `top` over this: maps merge key by key, anything else is replaced.
    void merge(const DataNode& top);

    /// Throws unless every key of this map is one of those given.
    void allowOnly(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void fail(std::string_view problem) const;
    /// Throws "expected <what>, found <this>".
    [[noreturn]] void failExpecting(std::string_view what) const;

    /// A one-line form for people to read.
    std::string toDisplayText() const;

    /// Compares values, not locations.
    bool operator==(const DataNode& other) const;

    SourceLocation location;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map> value;
};

struct DataNode::Entry {
    std::string key;
    DataNode value;

    bool operator==(const Entry&) const = default;
};

}  // namespace corvane
