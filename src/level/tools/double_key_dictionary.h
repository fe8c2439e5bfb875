#pragma once

#include <fmt/format.h>
#include <algorithm>
#include <cstddef>
#include <map>
#include <string>

namespace corvane {

template <class K, class T, class V>
struct DoubleKeyPairValue {
    K Key1;
    T Key2;
    V Value;

    std::string ToString() const { return fmt::format("{} - {} - {}", Key1, Key2, Value); }
};

/// A map from a pair of keys to a value. A walk gives its entries by rising first key, then by rising second key.
template <class K, class T, class V>
class DoubleKeyDictionary {
    using Rows = std::map<K, std::map<T, V>>;

public:
    class Enumerator {
    public:
        Enumerator(Rows::const_iterator first, Rows::const_iterator last) : row(first), end(last) { enterRow(); }

        DoubleKeyPairValue<K, T, V> operator*() const { return {row->first, entry->first, entry->second}; }
        bool operator==(std::default_sentinel_t) const { return row == end; }
        Enumerator& operator++() {
            if (++entry == row->second.end()) {
                ++row;
                enterRow();
            }
            return *this;
        }

    private:
        /// Nothing is ever removed, so no row is empty.
        void enterRow() {
            if (row != end) entry = row->second.begin();
        }

        Rows::const_iterator row;
        Rows::const_iterator end;
        std::map<T, V>::const_iterator entry;
    };

    /// Replaces any value that the pair has.
    void Add(const K& key1, const T& key2, V value) { OuterDictionary[key1].insert_or_assign(key2, std::move(value)); }
    /// Throws `std::out_of_range` for a pair that is missing.
    const V& Item(const K& key1, const T& key2) const { return OuterDictionary.at(key1).at(key2); }
    bool ContainsKey(const K& key1, const T& key2) const {
        const auto row = OuterDictionary.find(key1);
        return row != OuterDictionary.end() && row->second.contains(key2);
    }
    /// Both have the same first keys, and each pair of this one is in the other too, with this one's value among the
    /// values of its first key there. It looks only one way: the other may hold more pairs under a first key.
    bool Equals(const DoubleKeyDictionary& other) const {
        if (OuterDictionary.size() != other.OuterDictionary.size()) return false;
        for (const auto& [key1, row] : OuterDictionary) {
            const auto theirs = other.OuterDictionary.find(key1);
            if (theirs == other.OuterDictionary.end()) return false;
            for (const auto& [key2, value] : row) {
                if (!theirs->second.contains(key2)) return false;
                if (std::ranges::none_of(theirs->second, [&](const auto& entry) { return entry.second == value; })) {
                    return false;
                }
            }
        }
        return true;
    }

    Enumerator GetEnumerator() const { return {OuterDictionary.begin(), OuterDictionary.end()}; }
    Enumerator begin() const { return GetEnumerator(); }
    std::default_sentinel_t end() const { return {}; }

private:
    Rows OuterDictionary;
};

}  // namespace corvane
