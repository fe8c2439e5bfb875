#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "enemies/enemy_ids.h"
#include "engine/core/maths.h"
#include "engine/data/type.h"

namespace corvane {

/// One counter of a level list: cards or upgrades by item, kills by enemy. If a list holds an id twice, the first
/// counts.
template <class K>
struct SavedLevel {
    static void describe(Type<SavedLevel>& type) {
        type.field("id", &SavedLevel::id).field("value", &SavedLevel::value);
    }
    bool operator==(const SavedLevel&) const = default;

    K id{};
    int value = 0;
};

using SavedLevelEnemyIds = SavedLevel<EnemyIds>;
using SavedLevelString = SavedLevel<std::string>;

/// Null when the list lacks the id.
auto* getPlayerLevelItem(auto& list, const auto& id) {
    const auto item = std::ranges::find_if(list, [&](const auto& candidate) { return candidate.id == id; });
    return item == list.end() ? nullptr : &*item;
}

template <class K>
int getPlayerLevelItemValue(const std::vector<SavedLevel<K>>& list, const auto& id) {
    const SavedLevel<K>* item = getPlayerLevelItem(list, id);
    return item ? item->value : 0;
}

template <class K>
void addPlayerLevelItem(std::vector<SavedLevel<K>>& list, const auto& id, int value) {
    list.push_back({K(id), value});
}

template <class K>
void increasePlayerLevelItemValue(std::vector<SavedLevel<K>>& list, const auto& id, int amount) {
    if (SavedLevel<K>* item = getPlayerLevelItem(list, id)) {
        item->value = wrappingAdd(item->value, amount);
    } else {
        addPlayerLevelItem(list, id, amount);
    }
}

/// Leaves in the local list the larger of the two values of every id.
template <class K>
void mergeLists(std::vector<SavedLevel<K>>& localList, const std::vector<SavedLevel<K>>& cloudList) {
    for (const SavedLevel<K>& cloud : cloudList) {
        if (SavedLevel<K>* local = getPlayerLevelItem(localList, cloud.id)) {
            local->value = std::max(local->value, cloud.value);
        } else {
            localList.push_back(cloud);
        }
    }
}

/// False when the list already holds the id.
inline bool appendUnique(std::vector<std::string>& ids, std::string_view id) {
    if (std::ranges::find(ids, id) != ids.end()) return false;
    ids.emplace_back(id);
    return true;
}

/// The entry at an index of 0 or more, after padding the list if it was too short.
template <class T>
T& growToInclude(std::vector<T>& list, int index, const T& padding = {}) {
    if (index >= std::ssize(list)) list.resize(static_cast<std::size_t>(index) + 1, padding);
    return list.at(index);
}

}  // namespace corvane
