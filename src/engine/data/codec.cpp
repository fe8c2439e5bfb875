/*
 * Translates between data nodes and the engine's basic values, from flags and numbers to colours,
 * curves and gradients. Reading is generous and accepts several spellings, while writing picks one
 * that the reader takes back. Composite codecs build on simpler ones: vectors go through
 * `readNumbers`, curves and gradients through `readKeys`, and a colour may look its name up in
 * content documents and so read another colour. Input that fits no spelling is reported on the
 * node it came from.
 */
#include "engine/data/codec.h"

#include <algorithm>

#include "engine/core/suggestion.h"
#include "engine/core/text.h"
#include "engine/data/content.h"

namespace corvane {
namespace {

/// The documents whose `colors:` give names to colours.
constexpr std::array<std::string_view, 2> kColorSources = {"Theme", "Palette"};

/// A list of `N` numbers, or one number for all of them.
template <std::size_t N>
std::array<float, N> readNumbers(const DataNode& node) {
    std::array<float, N> numbers{};
    if (node.isNumber()) {
        // One number stands for all: 2 read as a Vec3 is `{2, 2, 2}`.
        numbers.fill(node.asFloat());
    } else if (node.isList() && node.items().size() == N) {
        std::ranges::transform(node.items(), numbers.begin(), &DataNode::asFloat);
    } else {
        node.failExpecting("a list of " + std::to_string(N) + " numbers");
    }
    return numbers;
}

template <class T, std::size_t N>
T readAggregate(const DataNode& node) {
    // Numbers go to the fields in the order of their declaration, so reordering the fields of a
    // type would change what existing data means.
    return std::apply([](auto... numbers) { return T{numbers...}; }, readNumbers<N>(node));
}

// The first match wins: a literal colour, then the three built-in names, then the documents in the
// order of kColorSources. A document therefore cannot redefine "white".
Color namedColor(const std::string& name, const DataNode& where) {
    if (const std::optional<Color> color = Color::parse(name)) return *color;
    if (name == "white") return Color::white();
    if (name == "black") return Color::black();
    if (name == "clear") return Color::clear();

    // Gathers every name met on the way, so that a failure can tell which ones were possible.
    std::vector<std::string> known{"white", "black", "clear"};
    for (const std::string_view source : kColorSources) {
        const DataNode* document = Content::find(source);
        const DataNode* colors = document ? document->find("colors") : nullptr;
        if (!colors) continue;
        if (const DataNode* value = colors->find(name)) {
            // A colour may be defined by another, as in `rust: clay*0.8`, and reading it comes
            // back here for "clay". The guard stays alive through that nested read, so that names
            // that lead back to themselves are noticed.
            DataNode reference = "colour " + name;
            reference.location = value->location;
            const CycleGuard guard(reference);
            return fromData<Color>(*value);
        }
        for (const DataNode::Entry& entry : colors->entries()) known.push_back(entry.key);
    }
    where.fail(unknownName("colour", name, known));
}

/// Removes a trailing "<sign>number" and gives the number.
std::optional<float> takeFactor(std::string& text, char sign, const DataNode& where) {
    // Looks for the last sign only. Without one the text is left alone and there is no factor;
    // with one, whatever follows must be a number.
    const std::size_t at = text.rfind(sign);
    if (at == std::string::npos) return std::nullopt;
    const std::optional<float> factor = parseFloat(text.substr(at + 1));
    if (!factor) where.failExpecting("a colour such as rust, rust*0.8, rust/0.5 or \"#A4502F\"");
    text.resize(at);
    return factor;
}

/// `{time: value, ...}` or `[[time, value], ...]`; a plain list of values is spread evenly from 0 to 1.
template <class Key, class Value>
std::vector<Key> readKeys(const DataNode& node) {
    std::vector<Key> keys;
    if (node.isMap()) {
        for (const auto& [time, value] : node.entries()) {
            const std::optional<float> parsed = parseFloat(time);
            if (!parsed) value.fail("expected a time, found '" + time + "'");
            keys.push_back({*parsed, fromData<Value>(value)});
        }
    } else if (!node.isList() && !node.isNull()) {
        // A single value becomes one key at time 0.
        keys.push_back({0, fromData<Value>(node)});
    } else {
        // Three plain values land at 0, 0.5 and 1. The lower bound of 1 keeps a lone value from
        // dividing 0 by 0.
        const float lastIndex = std::max(1.0f, static_cast<float>(node.items().size()) - 1);
        for (const DataNode& item : node.items()) {
            // A list of exactly two items is taken as time and value. A colour written as a list
            // has three or four numbers, so it is not mistaken for a pair.
            const bool isPair = item.isList() && item.items().size() == 2;
            keys.push_back(isPair ? Key{item.items()[0].asFloat(), fromData<Value>(item.items()[1])}
                                  : Key{static_cast<float>(keys.size()) / lastIndex, fromData<Value>(item)});
        }
    }
    return keys;
}

}  // namespace

// The word must match exactly, so "None" is ordinary text.
bool meansNone(const DataNode& node) {
    return node.isNull() || (node.isText() && (node.asText().empty() || node.asText() == "none"));
}

// A map with one entry counts as a list of one and its key is dropped: `{item: 5}` becomes `[5]`.
// Blank text is an empty list.
DataNode detail::asStoredList(const DataNode& node) {
    if (node.isMap() && node.entries().size() == 1) return DataNode::List(1, node.entries().front().value);
    if (node.isText() && isBlank(node.asText())) return DataNode::list();
    return node.items();
}

int detail::readEnum(const EnumTable& table, const std::string& name, const DataNode& node,
                     const ReadContext& context) {
    if (node.isNumber()) {
        // A strict read takes a number only if the table lists it. Otherwise any number passes, so
        // the enum can then hold a value that has no name.
        const int number = node.asInt();
        if (!context.isStrict || std::ranges::find(table.values, number) != table.values.end()) return number;
    } else if (const std::optional<int> value = table.valueOf(node.asText())) {
        return *value;
    }
    node.fail(unknownName(name, node.asText(), table.names));
}

void Codec<bool>::read(bool& value, const DataNode& node, const ReadContext& context) {
    // Stored XML may spell a flag as a digit.
    const bool isDigit = !context.isStrict && (node == DataNode("0") || node == DataNode("1"));
    // When the read is not strict, the text "1" is true and "0" is false; everything else is left
    // to `asBool`.
    value = isDigit ? node.asInt() == 1 : node.asBool();
}
DataNode Codec<bool>::write(const bool& value) { return value; }

void Codec<float>::read(float& value, const DataNode& node, const ReadContext&) { value = node.asFloat(); }
DataNode Codec<float>::write(const float& value) { return value; }

void Codec<double>::read(double& value, const DataNode& node, const ReadContext&) { value = node.asDouble(); }
DataNode Codec<double>::write(const double& value) { return value; }

void Codec<std::string>::read(std::string& value, const DataNode& node, const ReadContext&) { value = node.asText(); }
DataNode Codec<std::string>::write(const std::string& value) { return value; }

// Takes the whole tree as it stands, without interpreting it.
void Codec<DataNode>::read(DataNode& value, const DataNode& node, const ReadContext&) { value = node; }
DataNode Codec<DataNode>::write(const DataNode& value) { return value; }

void Codec<Vec2>::read(Vec2& value, const DataNode& node, const ReadContext&) { value = readAggregate<Vec2, 2>(node); }
DataNode Codec<Vec2>::write(const Vec2& value) { return DataNode::list({value.x, value.y}); }

void Codec<Vec3>::read(Vec3& value, const DataNode& node, const ReadContext&) { value = readAggregate<Vec3, 3>(node); }
DataNode Codec<Vec3>::write(const Vec3& value) { return DataNode::list({value.x, value.y, value.z}); }

void Codec<Vec4>::read(Vec4& value, const DataNode& node, const ReadContext&) { value = readAggregate<Vec4, 4>(node); }
DataNode Codec<Vec4>::write(const Vec4& value) { return DataNode::list({value.x, value.y, value.z, value.w}); }

void Codec<Rect>::read(Rect& value, const DataNode& node, const ReadContext&) { value = readAggregate<Rect, 4>(node); }
DataNode Codec<Rect>::write(const Rect& value) { return DataNode::list({value.x, value.y, value.width, value.height}); }

// One number is a turn about the up axis: 90 means `{0, 90, 0}`. It is handled before the Vec3
// codec, which would spread it to `{90, 90, 90}`.
void Codec<Quat>::read(Quat& value, const DataNode& node, const ReadContext&) {
    value = Quat::euler(node.isNumber() ? Vec3{0, node.asFloat(), 0} : fromData<Vec3>(node));
}
DataNode Codec<Quat>::write(const Quat& value) { return toData(value.eulerAngles()); }

// The data lists columns, not rows. `std::bit_cast` compiles only while Mat4 has exactly the size
// of four Vec4 and is trivially copyable.
void Codec<Mat4>::read(Mat4& value, const DataNode& node, const ReadContext&) {
    value = std::bit_cast<Mat4>(fromData<std::array<Vec4, 4>>(node));
}
DataNode Codec<Mat4>::write(const Mat4& value) { return toData(std::to_array(value.columns)); }

void Codec<Color>::read(Color& value, const DataNode& node, const ReadContext&) {
    // An unquoted `#` begins a comment in YAML, so such a colour arrives as null; the message
    // points to the quotes.
    if (node.isNull()) node.failExpecting("a colour (one that starts with # needs quotes)");
    if (node.isList()) {
        // Three numbers leave alpha at the default that Color gives it.
        value = node.items().size() == 3 ? readAggregate<Color, 3>(node) : readAggregate<Color, 4>(node);
        return;
    }
    std::string name = node.asText();
    // The order is fixed: "rust*0.8/0.5" first loses "/0.5", then "*0.8", and leaves "rust".
    // Looking for `*` first would find "0.8/0.5" behind it, which is not a number.
    const std::optional<float> alpha = takeFactor(name, '/', node);
    const std::optional<float> shade = takeFactor(name, '*', node);
    value = namedColor(name, node).shaded(shade.value_or(1));
    // Multiplies instead of replacing, so a named colour with alpha 0.5 followed by "/0.5" ends at
    // 0.25.
    value.a *= alpha.value_or(1);
}
// Writes the resulting colour; a name or factor it was read from is not kept.
DataNode Codec<Color>::write(const Color& value) { return value.toHex(); }

void Codec<Curve>::read(Curve& value, const DataNode& node, const ReadContext&) {
    const DataNode* smooth = node.find("smooth");
    const DataNode* stepped = node.find("stepped");
    // Only the wrapper that was found is allowed, so giving both "smooth" and "stepped", or adding
    // a stray key beside one, is an error.
    if (smooth || stepped) node.allowOnly({smooth ? "smooth" : "stepped"});
    using enum Curve::Interpolation;
    value = Curve(readKeys<Curve::Key, float>(smooth    ? *smooth
                                              : stepped ? *stepped
                                                        : node),
                  smooth    ? Smooth
                  : stepped ? Stepped
                            : Linear);
}
// Keys are written as pairs, because bare values would be spread evenly on reading and lose their
// times. Linear needs no wrapper, as the reader assumes it.
DataNode Codec<Curve>::write(const Curve& value) {
    DataNode keys = DataNode::list();
    for (const Curve::Key& key : value.keys()) keys.items().push_back(DataNode::list({key.time, key.value}));
    if (value.interpolation() == Curve::Interpolation::Linear) return keys;
    return DataNode::map({{value.interpolation() == Curve::Interpolation::Smooth ? "smooth" : "stepped", keys}});
}

// One colour alone is enough and gives a gradient with a single key.
void Codec<Gradient>::read(Gradient& value, const DataNode& node, const ReadContext&) {
    value = Gradient(readKeys<Gradient::Key, Color>(node));
}
DataNode Codec<Gradient>::write(const Gradient& value) {
    DataNode keys = DataNode::list();
    for (const Gradient::Key& key : value.keys()) keys.items().push_back(DataNode::list({key.time, toData(key.color)}));
    return keys;
}

}  // namespace corvane
