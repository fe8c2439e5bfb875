#pragma once

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace corvane {

/// A map that iterates, as (key, value) pairs, in the order of insertion. Look-ups take constant time and erasing
/// linear time. As with a vector, inserting or erasing invalidates references and iterators. Never change a key in
/// place.
template <typename Key, typename Value>
class OrderedMap {
    static constexpr bool kTextKeys = std::is_same_v<Key, std::string>;
    /// Text keys are looked up without building a string.
    using KeyView = std::conditional_t<kTextKeys, std::string_view, Key>;

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) {
        for (const auto& [key, value] : initial) set(key, value);
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    bool contains(const KeyView& key) const { return positions.contains(key); }
    iterator find(const KeyView& key) { return begin() + positionOf(key); }
    const_iterator find(const KeyView& key) const { return begin() + positionOf(key); }
    /// The value, or null if the key is missing.
    Value* get(const KeyView& key) { return const_cast<Value*>(std::as_const(*this).get(key)); }
    const Value* get(const KeyView& key) const {
        const auto entry = find(key);
        return entry == end() ? nullptr : &entry->second;
    }
    Value valueOr(const KeyView& key, Value fallback = {}) const {
        const Value* value = get(key);
        return value ? *value : fallback;
    }
    /// Throws if the key is missing.
    Value& at(const KeyView& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const KeyView& key) const {
        if (const Value* value = get(key)) return *value;
        throw std::out_of_range("The map has no such key");
    }

    /// The value, added as a default one if the key is missing.
    Value& operator[](const KeyView& key) {
        Value* value = get(key);
        return value ? *value : append(key, Value{});
    }
    /// Adds or replaces. A replaced value keeps its place in the order.
    Value& set(const KeyView& key, Value value) {
        Value* existing = get(key);
        return existing ? *existing = std::move(value) : append(key, std::move(value));
    }
    /// Adds the entry only if the key is new, and says whether it was.
    bool insert(const KeyView& key, Value value) {
        if (contains(key)) return false;
        append(key, std::move(value));
        return true;
    }

    /// Says whether the key was there.
    bool erase(const KeyView& key) {
        const auto found = positions.find(key);
        if (found == positions.end()) return false;
        const std::size_t gap = found->second;
        positions.erase(found);
        entries.erase(begin() + gap);
        for (auto& [other, position] : positions) position -= position > gap;
        return true;
    }
    /// Erases every (key, value) pair that the predicate accepts.
    template <typename Predicate>
    void eraseIf(Predicate predicate) {
        if (std::erase_if(entries, predicate) == 0) return;
        positions.clear();
        for (std::size_t i = 0; i < size(); ++i) positions.emplace(entries[i].first, i);
    }
    void clear() {
        entries.clear();
        positions.clear();
    }

    /// Copies, which are safe to walk while the map changes.
    std::vector<Key> keys() const { return collect(&value_type::first); }
    std::vector<Value> values() const { return collect(&value_type::second); }

    /// Equal maps have the same entries in the same order.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    struct Hash : std::hash<KeyView> {
        using is_transparent = void;
    };

    std::size_t positionOf(const KeyView& key) const {
        const auto found = positions.find(key);
        return found == positions.end() ? size() : found->second;
    }

    Value& append(const KeyView& key, Value value) {
        auto& entry = entries.emplace_back(Key(key), std::move(value));
        positions.emplace(entry.first, size() - 1);
        return entry.second;
    }

    template <typename Member, typename Entry>
    std::vector<Member> collect(Member Entry::* member) const {
        std::vector<Member> result;
        result.reserve(size());
        for (const auto& entry : entries) result.push_back(entry.*member);
        return result;
    }

    std::vector<value_type> entries;
    std::unordered_map<Key, std::size_t, Hash, std::equal_to<>> positions;
};

}  // namespace corvane
