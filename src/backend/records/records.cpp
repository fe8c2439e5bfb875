// Every operation of a record is a forward to one entry point, so all the records share this source.

#include "backend/native/native_functions.h"
#include "backend/native/sdk_settings_data.h"
#include "backend/records/data_records.h"
#include "backend/records/message_record.h"
#include "backend/records/player_records.h"
#include "backend/records/score_records.h"
#include "backend/records/tournament_record.h"

namespace corvane {
namespace {

using Native = native::NativeRecordFunctions;
using native::countOf;

// Numbers and other plain values go to the library unchanged. An optional text selects the
// overload below instead, since a non-template function wins over an equally good template, so a
// setter can call `sentValue` without knowing the type of its field.
template <class T>
T sentValue(T value) {
    return value;
}

/// A record's text is never set to a null one: a missing text goes as "".
std::string sentValue(const std::optional<std::string>& text) { return native::Utils::NotNullString(text); }

}  // namespace

// Defines the getter and the setter of one field. The entry point's name is pasted together from
// the class and the field: `SCConfigsTypeMap` with `Type` reads through
// "Native_SCConfigsTypeMap_GetType". Renaming either one therefore changes the name that is looked
// up in the library. Each accessor keeps its own static entry point, and `constinit` guarantees
// that it needs no initialisation at run time.
#define CORVANE_DEFINE_PROPERTY(Record, FieldType, Name)                                                          \
    auto Record::Name() const -> native::Managed<FieldType> {                                                     \
        static constinit native::EntryPoint<FieldType(native::Handle)> get("Native_" #Record "_Get" #Name);       \
        return get(*this);                                                                                        \
    }                                                                                                             \
    void Record::Set##Name(const native::Managed<FieldType>& value) {                                             \
        static constinit native::EntryPoint<void(native::Handle, FieldType)> set("Native_" #Record "_Set" #Name); \
        set(*this, sentValue(value));                                                                             \
    }
// Expands the macro once for every field in the list. The classes declare their accessors from the
// per-record lists, so a field has to be in both for its accessor to link.
SOCIAL_ALL_FIELDS(CORVANE_DEFINE_PROPERTY)
#undef CORVANE_DEFINE_PROPERTY

SCNetworkData SCNetworkData::Construct() { return SCNetworkData(Native::Native_CreateSCUNetworkData()); }

DataArray<SCNetworkData> SCNetworkData::ConstructArray(int ArraySize) {
    return DataArray<SCNetworkData>(Native::Native_CreateSCUNetworkDataArray(ArraySize));
}

SCPlayerData SCPlayerData::Construct() { return SCPlayerData(Native::Native_CreateSCUPlayerkData()); }

// `*this` converts to the handle that the entry point expects. The array that comes back is
// wrapped at once, as with every handle in this source.
DataArray<SCNetworkData> SCPlayerData::GetNetworksMapCopy() const {
    return DataArray<SCNetworkData>(Native::Native_GetNetworksMap(*this));
}

SCPlayerData SCPlayerDataMap::SearchForAccountId(int AccountID) const {
    // The map's handle goes out through `lend` with a label, not through the plain conversion of
    // `*this`. `AddMessageToArray` and `GetPlayerDataCopy` do the same.
    return SCPlayerData(Native::Native_SCUPlayerDataMap_GetCopyWithID(lend("Players"), AccountID));
}

DataArray<SCMessage> SCMessage::ConstructArray() {
    return DataArray<SCMessage>(Native::Native_CreateSCUMessageDataArray());
}

void SCMessage::AddMessageToArray(DataArray<SCMessage>& InArray, const std::string& Topic, const std::string& Body,
                                  bool IsDurable) {
    // The message is added to the caller's array in place, so nothing is returned and several
    // calls build up one batch.
    Native::Native_SCUMessageDataArray_AddMessage(InArray.lend("InArray"), Topic, Body, IsDurable);
}

SCPackageData SCPackageData::Construct() { return SCPackageData(Native::Native_CreateSCUPackage()); }

DataArray<SCPackageData> SCPackageData::ConstructArray(int ArraySize) {
    return DataArray<SCPackageData>(Native::Native_CreateSCUPackageArray(ArraySize));
}

int SCTournamentData::LeaguesCount() const { return Native::Native_SCTournamentData_GetLeaguesCount(*this); }

// Needs two calls: the first writes the id and the range limit straight into `league`, the second
// fetches the configuration text. Only a failure of the first gives no league. One without a
// configuration is still returned, and its `GetConfigAsObject` then yields none.
std::optional<SCTournamentData::SCTournamentLeague> SCTournamentData::GetLeagueAtIndex(int Index) const {
    SCTournamentLeague league;
    if (!Native::Native_SCTournamentData_GetLeagueAtIndex(*this, Index, &league.Id, &league.RangeLimit))
        return std::nullopt;
    league.Configuration = Native::Native_SCTournamentData_GetLeagueConfigAtIndex(*this, Index);
    return league;
}

bool SCTournamentData::HasConfigKey(const std::string& Key) const {
    return Native::Native_SCTournamentData_HasConfigKey(*this, Key);
}

// The result is passed on without `NotNullString`, so a caller can tell a missing text from an
// empty one.
std::optional<std::string> SCTournamentData::GetConfigValue(const std::string& Key) const {
    return Native::Native_SCTournamentData_GetConfigValue(*this, Key);
}

SCAddScoreData SCAddScoreData::Construct(uint32_t BoardKey, uint32_t Score) {
    return SCAddScoreData(Native::Native_CreateSCUAddScoreData(BoardKey, Score));
}

DataArray<SCAddScoreData> SCAddScoreData::ConstructArray(int ArraySize) {
    return DataArray<SCAddScoreData>(Native::Native_CreateSCUAddScoreDataArray(ArraySize));
}

DataArray<SCBoardPlayer> SCBoardData::GetPlayerDataCopy() const {
    return DataArray<SCBoardPlayer>(Native::Native_SCBoardData_GetPlayers(lend("InObject")));
}

DataArray<SCBoardData> SCGetScoresResponse::GetBoardsCopy() const {
    return DataArray<SCBoardData>(Native::Native_SCGetScoresResponse_GetBoards(*this));
}

GetScoresAskDataCollection GetScoresAskDataCollection::Construct() {
    return GetScoresAskDataCollection(Native::Native_CreateSCUGetScoresAskDataCollection());
}

// Each request method appends one request to this collection. Answers are matched by `Id` alone,
// so use a different `id` for each request; as a `uint8_t` it has 256 values. The list of boards
// is followed by its length, taken from the same vector: three boards send a count of 3.
void GetScoresAskDataCollection::RequestRange(uint8_t id, const std::string& From, const std::string& Count,
                                              const std::vector<int>& Boards) {
    Native::Native_SCUGetScoresAskDataCollection_AddRange(*this, id, From, Count, Boards, countOf(Boards));
}

void GetScoresAskDataCollection::RequestPlayer(uint8_t id, const std::vector<int>& Boards) {
    Native::Native_SCUGetScoresAskDataCollection_AddPlayer(*this, id, Boards, countOf(Boards));
}

// Two lists travel here, each directly followed by its own length. Two positions on three boards
// send 2 after the positions and 3 after the boards.
void GetScoresAskDataCollection::RequestPositions(uint8_t id, const std::vector<std::string>& Positions,
                                                  const std::vector<int>& Boards) {
    Native::Native_SCUGetScoresAskDataCollection_AddPosition(*this, id, Positions, countOf(Positions), Boards,
                                                             countOf(Boards));
}

void GetScoresAskDataCollection::RequestFriends(uint8_t id, const std::vector<int>& Boards) {
    Native::Native_SCUGetScoresAskDataCollection_AddFriend(*this, id, Boards, countOf(Boards));
}

// The bounds and the count are numbers here, not the texts of `RequestRange`. As `int` they reach
// 2147483647, while `SCAddScoreData::Construct` takes its score as `uint32_t`.
void GetScoresAskDataCollection::RequestScoresRange(uint8_t id, int From, int To, int Count,
                                                    const std::vector<int>& Boards) {
    Native::Native_SCUGetScoresAskDataCollection_AddScoresRange(*this, id, From, To, Count, Boards, countOf(Boards));
}

}  // namespace corvane
