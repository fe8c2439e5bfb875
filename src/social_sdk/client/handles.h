#pragma once

#include <unordered_map>
#include <variant>

#include "social_sdk/records.h"

namespace social_sdk {

template <class... Elements>
using RecordsAndArraysOf =
    std::variant<SDKSettingsData, ScoreQueries, StringList, PlayerMap, Elements..., std::vector<Elements>...>;

/// Anything a handle can stand for.
using Record = RecordsAndArraysOf<SCNetworkData, SCPlayerData, SCMessage, SCPackageData, SCEventData, SCConfigsTypeMap,
                                  SCTournamentData, SCAddScoreData, SCBoardPlayer, SCBoardData, SCGetScoresResponse>;

/// The records that the application holds. A handle is a number that is never given out twice, so one that is null,
/// released, made up or of another kind simply finds nothing.
class Handles {
public:
    Handle add(Record record);
    bool release(Handle handle) { return records.erase(handle) > 0; }
    int32_t count() const { return static_cast<int32_t>(records.size()); }

    Record* findAny(Handle handle);

    template <class T>
    T* find(Handle handle) {
        return std::get_if<T>(findAny(handle));
    }

    /// A copy of the record, or an empty one.
    template <class T>
    T copy(Handle handle) {
        const T* record = find<T>(handle);
        return record ? *record : T{};
    }

private:
    std::unordered_map<Handle, Record> records;
    uintptr_t lastHandle = 0;
};

/// Not part of the client: a record stays valid until it is released, even after `CleanUp`.
Handles& handles();

}  // namespace social_sdk
