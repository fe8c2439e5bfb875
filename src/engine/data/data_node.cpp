/*
 * Holds one value of a tree and converts it on request. The variant's alternatives stand in the
 * order of `Kind`, which lets `kind()` read the index. The boolean and number readers also accept
 * a text that parses as what they want, and end in `failExpecting`, which adds the node's location
 * through `fail`. Map changes go through `find` and `entries`, so a null node can be searched and
 * filled like an empty map.
 */
#include "engine/data/data_node.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "engine/core/suggestion.h"
#include "engine/core/text.h"

namespace corvane {
namespace {

// A value that a float holds exactly is printed as a float: 0.1f widened to a double is
// 0.10000000149011612, but gives 0.1 here. Other doubles keep the digits they need.
std::string numberText(double number) {
    const auto single = static_cast<float>(number);
    return single == number ? fmt::format("{}", single) : fmt::format("{}", number);
}

}  // namespace

SourceLocation SourceLocation::inFile(std::string_view file, int line) {
    // A set does not move its elements as it grows, so each `c_str()` stays valid, and nodes of
    // one file share its name.
    static std::set<std::string, std::less<>> names;
    return {names.emplace(file).first->c_str(), line};
}

DataError::DataError(SourceLocation where, std::string_view problem)
    : std::runtime_error(where.file ? fmt::format("{}:{}: {}", where.file, where.line, problem)
                                    : std::string(problem)) {}

// These members are defined here because `Entry`, which the variant holds in a vector, is complete
// only after the class.
DataNode::DataNode() = default;
DataNode::DataNode(bool flag) : value(flag) {}
DataNode::DataNode(std::int64_t number) : value(number) {}
DataNode::DataNode(double number) : value(number) {}
DataNode::DataNode(std::string text) : value(std::move(text)) {}
DataNode::DataNode(std::string_view text) : value(std::string(text)) {}
// Without this overload a string literal would become a bool, as the built-in pointer conversion
// wins over `std::string`. `text` must not be null.
DataNode::DataNode(const char* text) : value(std::string(text)) {}
DataNode::DataNode(List items) : value(std::move(items)) {}
DataNode::DataNode(Map entries) : value(std::move(entries)) {}
DataNode::DataNode(const DataNode&) = default;
DataNode::DataNode(DataNode&&) noexcept = default;
DataNode& DataNode::operator=(const DataNode&) = default;
DataNode& DataNode::operator=(DataNode&&) noexcept = default;
DataNode::~DataNode() = default;

DataNode DataNode::list(std::initializer_list<DataNode> items) { return List(items); }
DataNode DataNode::map() { return Map(); }
DataNode DataNode::map(std::initializer_list<Entry> entries) { return Map(entries); }

// Kinds must match too: the Int 1 differs from the Float 1.0. Maps are vectors, so the same
// entries in another order are unequal.
bool DataNode::operator==(const DataNode& other) const { return value == other.value; }

bool DataNode::isNumber() const {
    const auto* text = std::get_if<std::string>(&value);
    return text ? parseDouble(*text).has_value() : kind() == Kind::Int || kind() == Kind::Float;
}

bool DataNode::asBool() const {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (const std::optional<bool> flag = parseBool(*text)) return *flag;
    }
    failExpecting("true or false");
}

std::int64_t DataNode::asInt64() const {
    // Above 2^53 neighbouring doubles are more than 1 apart, so a whole value there may already be
    // rounded.
    constexpr double kLargestExactDouble = 1ll << 53;
    if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (const std::optional<std::int64_t> number = parseInt64(*text)) return *number;
    }
    const auto* real = std::get_if<double>(&value);
    // 3.0 gives 3, while 3.5 fails. NaN fails as it differs from itself, an infinity as it exceeds
    // the limit.
    if (real && std::trunc(*real) == *real && std::abs(*real) <= kLargestExactDouble) {
        return static_cast<std::int64_t>(*real);
    }
    failExpecting("a whole number");
}

int DataNode::asInt() const {
    const std::int64_t number = asInt64();
    if (!std::in_range<int>(number)) failExpecting("a whole number that fits 32 bits");
    return static_cast<int>(number);
}

double DataNode::asDouble() const {
    if (const auto* number = std::get_if<double>(&value)) return *number;
    if (const auto* number = std::get_if<std::int64_t>(&value)) return static_cast<double>(*number);
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (const std::optional<double> number = parseDouble(*text)) return *number;
    }
    failExpecting("a number");
}

float DataNode::asFloat() const {
    const double number = asDouble();
    // 1e39 is finite as a double but beyond the float range, so it is refused. An infinity or NaN
    // already in the data passes.
    if (std::isfinite(number) && !std::isfinite(static_cast<float>(number))) failExpecting("a smaller number");
    return static_cast<float>(number);
}

std::string DataNode::asText() const {
    switch (kind()) {
        case Kind::Null: return {};
        case Kind::Bool: return std::get<bool>(value) ? "true" : "false";
        case Kind::Int: return std::to_string(std::get<std::int64_t>(value));
        case Kind::Float: return numberText(std::get<double>(value));
        case Kind::Text: return std::get<std::string>(value);
        default: failExpecting("a text");
    }
}

const DataNode::List& DataNode::items() const {
    static const List none;
    if (isNull()) return none;
    if (!isList()) failExpecting("a list");
    return std::get<List>(value);
}

DataNode::List& DataNode::items() {
    if (isNull()) value = List();
    if (!isList()) failExpecting("a list");
    return std::get<List>(value);
}

const DataNode::Map& DataNode::entries() const {
    static const Map none;
    if (isNull()) return none;
    if (!isMap()) failExpecting("a map of names to values");
    return std::get<Map>(value);
}

DataNode::Map& DataNode::entries() {
    if (isNull()) value = Map();
    if (!isMap()) failExpecting("a map of names to values");
    return std::get<Map>(value);
}

// A linear search that gives the first match, so later duplicates of a key, which the JSON reader
// keeps, are not seen.
const DataNode* DataNode::find(std::string_view key) const {
    if (!isMap()) return nullptr;
    const auto found = std::ranges::find(entries(), key, &Entry::key);
    return found == entries().end() ? nullptr : &found->value;
}

DataNode* DataNode::find(std::string_view key) { return const_cast<DataNode*>(std::as_const(*this).find(key)); }

const DataNode& DataNode::at(std::string_view key) const {
    const DataNode* found = find(key);
    if (!found) failExpecting(fmt::format("a map with '{}'", key));
    return *found;
}

// The reference points into the vector of entries, so adding another key may leave it dangling. On
// a scalar or a list, `entries()` throws.
DataNode& DataNode::operator[](std::string_view key) {
    if (DataNode* found = find(key)) return *found;
    entries().push_back({std::string(key), {}});
    DataNode& added = entries().back().value;
    added.location = location;
    return added;
}

// Gives the first value under the key, but erases all entries with it. `key` must not view one of
// this map's own keys, since erasing moves them.
DataNode DataNode::take(std::string_view key) {
    DataNode* found = find(key);
    if (!found) return {};
    DataNode taken = std::move(*found);
    std::erase_if(entries(), [&](const Entry& entry) { return entry.key == key; });
    return taken;
}

// Laying {b: {d: 3}} over {a: 1, b: {c: 2}} gives {a: 1, b: {c: 2, d: 3}}. A missing key is first
// added as null, which is no map and so is replaced by a copy. A null in `top` overwrites too.
void DataNode::merge(const DataNode& top) {
    if (!isMap() || !top.isMap()) {
        *this = top;
        return;
    }
    if (top.location.file) location = top.location;
    for (const Entry& entry : top.entries()) (*this)[entry.key].merge(entry.value);
}

void DataNode::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Entry& entry : entries()) {
        if (std::ranges::find(keys, entry.key) != keys.end()) continue;
        entry.value.fail(unknownName("key", entry.key, std::vector<std::string>(keys.begin(), keys.end())));
    }
}

void DataNode::fail(std::string_view problem) const { throw DataError(location, problem); }

void DataNode::failExpecting(std::string_view what) const {
    constexpr std::size_t kMaxQuoted = 60;
    // Lists and maps are named before `asText` is reached, as it fails on them and would call back
    // here without end.
    const std::string found = isList()   ? "a list"
                              : isMap()  ? "a map"
                              : isNull() ? "nothing"
                                         : "'" + asText().substr(0, kMaxQuoted) + "'";
    fail(fmt::format("expected {}, found {}", what, found));
}

// Texts are not quoted, so the text "1" and the number 1 look alike and the result cannot be
// parsed back.
std::string DataNode::toDisplayText() const {
    if (isNull()) return "none";
    if (!isList() && !isMap()) return asText();
    std::vector<std::string> parts;
    if (isList()) {
        for (const DataNode& item : items()) parts.push_back(item.toDisplayText());
        return "[" + join(parts, ", ") + "]";
    }
    for (const Entry& entry : entries()) parts.push_back(entry.key + ": " + entry.value.toDisplayText());
    return "{" + join(parts, ", ") + "}";
}

}  // namespace corvane
