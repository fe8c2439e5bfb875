#pragma once

#include <string>

#include "engine/data/codec.h"

namespace corvane {

/// A map that is stored as two parallel lists: `{"keys": [...], "values": [...]}`. Old XML may hold the
/// map itself instead, as a list "dictionary" of `Key` and `Value` pairs.
template <class K, class V>
struct SerializableDictionary {
    /// Of two equal keys, the later wins. Throws `DataError` when a key has no value.
    static SerializableDictionary fromData(const DataNode& node) {
        const auto keys = listIn<K>(node, "keys");
        const auto values = listIn<V>(node, "values");
        if (values.size() < keys.size()) node.failExpecting("a value for every key");

        SerializableDictionary read;
        for (std::size_t i = 0; i < keys.size(); ++i) read.dictionary.set(keys[i], values[i]);
        if (!keys.empty()) return read;

        for (const DataNode& pair : listIn<DataNode>(node, "dictionary"))
            read.dictionary.set(stored<K>(pair.at("Key")), stored<V>(pair.at("Value")));
        return read;
    }

    DataNode toData() const {
        DataNode node = DataNode::map();
        node["keys"] = corvane::toData(dictionary.keys());
        node["values"] = corvane::toData(dictionary.values());
        return node;
    }

    OrderedMap<K, V> dictionary;

private:
    template <class T>
    static T stored(const DataNode& node) {
        return corvane::fromData<T>(node, {.isStrict = false});
    }

    template <class Item>
    static std::vector<Item> listIn(const DataNode& node, std::string_view key) {
        const DataNode* list = node.find(key);
        return list ? stored<std::vector<Item>>(*list) : std::vector<Item>();
    }
};

using StringIntDictionary = SerializableDictionary<std::string, int>;

}  // namespace corvane
