#pragma once

#include "engine/core/ordered_map.h"

namespace corvane {

/// A map in which a missing key reads as the default value, without being added.
template <class K, class V>
class SmartDictionary {
public:
    V operator[](const K& key) const { return internalDictionary.valueOr(key); }
    void set(const K& key, V value) { internalDictionary.set(key, std::move(value)); }

private:
    OrderedMap<K, V> internalDictionary;
};

}  // namespace corvane
