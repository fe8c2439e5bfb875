/*
 * Converts between typed C++ values and `DataNode` trees, with the `Codec` specialisation for each
 * type chosen at compile time. The codecs of containers call the codec of their item type, so
 * nested types are handled recursively down to the plain values. A `ReadContext` travels down with
 * a read, and its `isStrict` decides whether sequences must match exactly. `remap` walks a value
 * that has just been copied, with the `CopyMap` of that copy. `valueOps` wraps all this in one
 * table per type, for callers that hold only a `void*`.
 */
#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/enum.h"
#include "engine/core/geometry.h"
#include "engine/core/mat4.h"
#include "engine/core/ordered_map.h"
#include "engine/core/quat.h"
#include "engine/data/data_node.h"
#include "engine/data/resources.h"
#include "engine/data/type.h"

namespace corvane {

/// How a value is read from data and written back. A codec whose values can hold a `Ref` also has `remap`.
///
/// This general form serves a record with a `describe` function, or a class with a form of its own: `static T
/// fromData(const DataNode&)` and, if it is ever saved or inspected, `DataNode toData() const`.
template <class T>
struct Codec {
    static constexpr bool kIsDescribed = requires { &T::describe; };
    static constexpr bool kHasOwnForm = requires(const DataNode& node) { T::fromData(node); };
    static_assert(kIsDescribed || kHasOwnForm,
                  "A field's type needs `describe` or `fromData`; an enum needs CORVANE_ENUM; a Ref needs describe.h");

    static void read(T& value, const DataNode& node, const ReadContext& context) {
        // `fromData` wins when a type has both forms. It gets no context, so such a type cannot
        // tell a strict read from a lenient one.
        if constexpr (kHasOwnForm) {
            value = T::fromData(node);
        } else {
            typeInfo<T>().read(&value, node, context);
        }
    }

    // `toData` comes first, even for a described type. A type that has only `fromData` gives its
    // type name in place of its content.
    static DataNode write(const T& value) {
        if constexpr (requires { value.toData(); }) {
            return value.toData();
        } else if constexpr (kIsDescribed) {
            return typeInfo<T>().write(&value);
        } else {
            return typeName<T>();
        }
    }

    // The constraint matters to `detail::remapValue`: for a type without `describe` this function
    // does not take part, so the value is passed over instead of failing to compile.
    static void remap(T& value, const CopyMap& copies)
        requires kIsDescribed
    {
        typeInfo<T>().remap(&value, copies);
    }
};

/// Reads a value as content does. Throws `DataError`.
template <class T>
T fromData(const DataNode& node, const ReadContext& context = {}) {
    // `T` needs a default constructor. Value-initialising matters for codecs that may leave parts
    // untouched: an array that gets too few items keeps zeros or defaults in the rest.
    T value{};
    Codec<T>::read(value, node, context);
    return value;
}

/// Reads the value under an optional key, and leaves `value` alone when the key is not there.
template <class T>
void readIfGiven(const DataNode& map, std::string_view key, T& value) {
    // Reads with a default `ReadContext`; the context of a surrounding read does not reach this
    // value.
    if (const DataNode* given = map.find(key)) Codec<T>::read(value, *given, {});
}

template <class T>
DataNode toData(const T& value) {
    return Codec<T>::write(value);
}

/// An empty value, or the word `none`.
bool meansNone(const DataNode& node);

namespace detail {

// Does nothing for a type whose codec has no `remap`, such as `float`, so containers can call it
// for any item type.
template <class T>
void remapValue(T& value, const CopyMap& copies) {
    if constexpr (requires { Codec<T>::remap(value, copies); }) Codec<T>::remap(value, copies);
}

/// Stored XML gives an empty list as a blank text, and a list of one as a map of one entry; see `parseXml`.
DataNode asStoredList(const DataNode& node);

// Null for a type that is not a `NamedEnum`. It gives the address of the table function and does
// not call it, which lets `valueOps` use it in a constant initialiser.
template <class T>
constexpr decltype(ValueOps::enumNames) enumNamesOf() {
    if constexpr (NamedEnum<T>) return &enumTable<T>;
    return nullptr;
}

// Works on a plain `int` and is no template, so all enum types share it; `Codec<E>` does the cast.
int readEnum(const EnumTable& table, const std::string& name, const DataNode& node, const ReadContext& context);

}  // namespace detail

template <class T>
const ValueOps& valueOps() {
    // One table exists per type and lives as long as the program, so the reference may be kept.
    // The functions cast without a check: each pointer must really point to a `T`, and what
    // `create` returns must go to `destroy` of the same type.
    static constexpr ValueOps ops{
        .read = [](void* value, const DataNode& node,
                   const ReadContext& context) { Codec<T>::read(*static_cast<T*>(value), node, context); },
        .write = [](const void* value) { return Codec<T>::write(*static_cast<const T*>(value)); },
        .copy =
            [](void* to, const void* from, const CopyMap& copies) {
                *static_cast<T*>(to) = *static_cast<const T*>(from);
                // Must follow the assignment, which leaves a `shared_ptr` pointing at the source's
                // record. Only the remap gives the target a record of its own.
                detail::remapValue(*static_cast<T*>(to), copies);
            },
        .remap = [](void* value, const CopyMap& copies) { detail::remapValue(*static_cast<T*>(value), copies); },
        .create = []() -> void* { return new T(); },
        .destroy = [](void* value) { delete static_cast<T*>(value); },
        .enumNames = detail::enumNamesOf<T>(),
    };
    return ops;
}

// Plain values. Their forms in content are in docs/content.md.
#define CORVANE_DECLARE_CODEC(T)                                              \
    template <>                                                               \
    struct Codec<T> {                                                         \
        static void read(T& value, const DataNode& node, const ReadContext&); \
        static DataNode write(const T& value);                                \
    }
// `bool` is also a `std::integral` type, but a full specialisation is preferred to the partial one
// below, so it is not read as a number. None of the types declared here has a `remap`.
CORVANE_DECLARE_CODEC(bool);
CORVANE_DECLARE_CODEC(float);
CORVANE_DECLARE_CODEC(double);
CORVANE_DECLARE_CODEC(std::string);
CORVANE_DECLARE_CODEC(Vec2);
CORVANE_DECLARE_CODEC(Vec3);
CORVANE_DECLARE_CODEC(Vec4);
CORVANE_DECLARE_CODEC(Quat);
CORVANE_DECLARE_CODEC(Mat4);
CORVANE_DECLARE_CODEC(Rect);
CORVANE_DECLARE_CODEC(Color);
CORVANE_DECLARE_CODEC(Curve);
CORVANE_DECLARE_CODEC(Gradient);
CORVANE_DECLARE_CODEC(DataNode);
#undef CORVANE_DECLARE_CODEC

template <std::integral T>
struct Codec<T> {
    static void read(T& value, const DataNode& node, const ReadContext&) {
        const std::int64_t number = node.asInt64();
        // Compares by mathematical value, without sign conversion: for `std::uint8_t`, 300 and -1
        // both fail, while 255 passes. Without it the cast below would wrap 300 to 44.
        if (!std::in_range<T>(number)) node.failExpecting("a number that fits " + typeName<T>());
        value = static_cast<T>(number);
    }
    static DataNode write(T value) { return value; }
};

/// Read by name or number, and written as its number, which is what stored data holds.
template <NamedEnum E>
struct Codec<E> {
    static void read(E& value, const DataNode& node, const ReadContext& context) {
        value = static_cast<E>(detail::readEnum(enumTable<E>(), typeName<E>(), node, context));
    }
    // Passes through `int`, as `readEnum` does, so every enumerator has to fit in one.
    static DataNode write(E value) { return static_cast<int>(value); }
};

namespace detail {

// What vectors and arrays share. Each brings its own `read`, because only a vector can change its
// size.
template <class Sequence>
struct SequenceCodec {
    using Item = Sequence::value_type;

    static DataNode write(const Sequence& sequence) {
        DataNode::List items;
        items.reserve(sequence.size());
        for (const Item& item : sequence) items.push_back(Codec<Item>::write(item));
        return items;
    }

    // Arithmetic items have nothing to remap, so such a sequence is skipped as a whole. This also
    // keeps out `std::vector<bool>`, whose items cannot bind to `Item&`.
    static void remap(Sequence& sequence, const CopyMap& copies)
        requires(!std::is_arithmetic_v<Item>)
    {
        for (Item& item : sequence) remapValue(item, copies);
    }
};

}  // namespace detail

template <class T>
struct Codec<std::vector<T>> : detail::SequenceCodec<std::vector<T>> {
    static void read(std::vector<T>& value, const DataNode& node, const ReadContext& context) {
        // The second call goes on only because `asStoredList` gives a list; anything else would
        // come back here without end. In a strict read the node goes on to `items()` as it is.
        if (!context.isStrict && !node.isList()) return read(value, detail::asStoredList(node), context);
        value.clear();
        value.reserve(node.items().size());
        // The old items are already gone here. If the third item throws, `value` is left with the
        // first two.
        for (const DataNode& item : node.items()) value.push_back(fromData<T>(item, context));
    }
};

/// Stored data may hold fewer items, or more, than the array.
template <class T, std::size_t N>
struct Codec<std::array<T, N>> : detail::SequenceCodec<std::array<T, N>> {
    static void read(std::array<T, N>& value, const DataNode& node, const ReadContext& context) {
        if (!context.isStrict && !node.isList()) return read(value, detail::asStoredList(node), context);
        const DataNode::List& items = node.items();
        if (context.isStrict && items.size() != N) node.failExpecting("a list of " + std::to_string(N));
        // Items are read in place, and a lenient read stops at the shorter length. With N = 3, two
        // items leave `value[2]` as it was, and a fourth item is ignored.
        for (std::size_t i = 0; i < N && i < items.size(); ++i) Codec<T>::read(value[i], items[i], context);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void read(std::optional<T>& value, const DataNode& node, const ReadContext& context) {
        // A value that is there is built afresh, so nothing of the previous content remains.
        value = node.isNull() ? std::nullopt : std::optional<T>(fromData<T>(node, context));
    }
    static DataNode write(const std::optional<T>& value) { return value ? Codec<T>::write(*value) : DataNode(); }
    static void remap(std::optional<T>& value, const CopyMap& copies) {
        if (value) detail::remapValue(*value, copies);
    }
};

/// A record that code holds by pointer. It still belongs to its owner: a copy of the owner gets its own.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void read(std::shared_ptr<T>& value, const DataNode& node, const ReadContext& context) {
        // Every read makes a new record, so two fields read from the same node never share one.
        value = node.isNull() ? nullptr : std::make_shared<T>(fromData<T>(node, context));
    }
    static DataNode write(const std::shared_ptr<T>& value) { return value ? Codec<T>::write(*value) : DataNode(); }
    static void remap(std::shared_ptr<T>& value, const CopyMap& copies) {
        if (!value) return;
        // After a plain copy the pointer still leads to the original owner's record. Cloning has
        // to come before the remap, which would otherwise change the original.
        value = std::make_shared<T>(*value);
        detail::remapValue(*value, copies);
    }
};

template <class K, class V>
struct Codec<OrderedMap<K, V>> {
    static void read(OrderedMap<K, V>& value, const DataNode& node, const ReadContext& context) {
        value.clear();
        for (const auto& [name, item] : node.entries()) {
            DataNode key = name;
            // The key becomes a node so that any key type with a codec can be read. It borrows the
            // item's location, so that an error in the key can point to a place in the data.
            key.location = item.location;
            value.set(fromData<K>(key, context), fromData<V>(item, context));
        }
    }
    static DataNode write(const OrderedMap<K, V>& value) {
        DataNode::Map entries;
        // Map keys are text, so the written key is turned into text: an enum key is stored as its
        // number in text form.
        for (const auto& [key, item] : value) entries.push_back({Codec<K>::write(key).asText(), Codec<V>::write(item)});
        return entries;
    }
    static void remap(OrderedMap<K, V>& value, const CopyMap& copies) {
        // Only the values are remapped; keys stay as they were copied.
        for (auto& entry : value) detail::remapValue(entry.second, copies);
    }
};

template <class T>
struct Codec<AssetRef<T>> {
    static void read(AssetRef<T>& value, const DataNode& node, const ReadContext&) {
        const AssetRef<Asset> asset = Resources::fromContent(node, typeInfo<T>());
        value = asset.template as<T>();
        // No asset at all is allowed and leaves `value` empty. An asset that is there but does not
        // convert to `T` is an error.
        if (asset && !value) node.fail("expected a " + typeName<T>() + ", found a " + asset->type().name);
    }
    // Only the name is written, not the asset's content. With no `remap` here, a copied owner goes
    // on referring to the same asset.
    static DataNode write(const AssetRef<T>& value) { return value ? DataNode(value->name()) : DataNode(); }
};

}  // namespace corvane
