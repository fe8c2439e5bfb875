// Making, reading and releasing records. A bad handle or index gives an empty answer and changes nothing.

#include "social_sdk/entries/exports.h"
#include "social_sdk/text.h"

namespace social_sdk {
namespace {

constexpr float kDefaultHeartBeatPeriod = 10;
constexpr int32_t kDefaultHeartBeatsAllowed = 3;
constexpr float kDefaultConnectionTimeout = 15;
constexpr float kDefaultQuickReconnectionsPeriod = 1;
constexpr int32_t kDefaultQuickReconnections = 3;
constexpr float kDefaultTimeLock = 30;

// Tells the records that are plain vectors from all others. StringList and ScoreQueries keep their
// vector in a member, so they do not count as arrays here; Native_GetArrayLength gives 0 for a
// string array, which has its own size function.
template <class T>
constexpr bool kIsArray = false;
template <class Element>
constexpr bool kIsArray<std::vector<Element>> = true;

/// What `use` makes of the array behind a handle, whatever its kind of element.
template <class Result>
Result withArray(Handle handle, auto use) {
    // A bad handle and a record that is no array both give a value-initialised result, such as 0
    // for a length. The test inside the visitor must be `if constexpr`, because `use` relies on
    // vector operations and would not compile for the other kinds of record.
    Record* record = handles().findAny(handle);
    if (!record) return {};
    return std::visit(
        [&]<class T>(T& array) -> Result {
            if constexpr (kIsArray<T>) return use(array);
            return {};
        },
        *record);
}

template <class T>
const T* at(const std::vector<T>& list, int32_t index) {
    // The signed size keeps the comparison signed. A list of three accepts 0 to 2, and -1 gives
    // null. The pointer reaches into the vector, so it must not be kept while the list grows.
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

/// A field of a record that is not there reads as zero, or as a null text.
template <class T, class Field>
auto readField(Handle handle, Field T::* field) {
    // Being static, it can stand in for a field without a temporary. Both sides of the choice
    // below are then lvalues of the same const type, so nothing is copied and a lent text points
    // into the record itself. That text stays good only while the record lives and the field is
    // unchanged.
    static const Field kEmpty{};
    const T* record = handles().find<T>(handle);
    if constexpr (std::is_same_v<Field, std::string>) {
        if (!record) return Text(nullptr);
    }
    return handOut(record ? record->*field : kEmpty);
}

template <class T, class Field>
void writeField(Handle handle, Field T::* field, Field value) {
    // With a handle of another type, or one that is no longer known, the value is dropped.
    if (T* record = handles().find<T>(handle)) record->*field = std::move(value);
}

template <class T, class Element>
Handle copyList(Handle handle, std::vector<Element> T::* list) {
    const T* record = handles().find<T>(handle);
    // The new handle stands for a copy of the list. Changing it does not reach the record it came
    // from, and the caller has to release it separately.
    return record ? handOut(record->*list) : Handle::None;
}

void addQuery(Handle handle, ScoreQuery query) {
    if (auto* queries = handles().find<ScoreQueries>(handle)) queries->list.push_back(std::move(query));
}

// A bad tournament handle and an index out of range both give null, so callers need a single test.
const League* findLeague(Handle handle, int32_t index) {
    const auto* tournament = handles().find<SCTournamentData>(handle);
    return tournament ? at(tournament->leagues, index) : nullptr;
}

/// A text that is no number stands for -1, which as a position or a count selects nothing.
int64_t numberOrNothing(const std::string& text) { return parseNumber(text).value_or(-1); }

}  // namespace

// Makes one getter and one setter for each row of the field table. Type is the form that crosses
// the library's boundary; takeIn turns it into the stored form, so a text that is set is copied
// and the caller may free its own at once.
#define SOCIAL_ACCESSORS(T, Type, Name)                                                              \
    SOCIAL_EXPORT Type Native_##T##_Get##Name(Handle record) { return readField(record, &T::Name); } \
    SOCIAL_EXPORT void Native_##T##_Set##Name(Handle record, Type value) {                           \
        writeField(record, &T::Name, takeIn(value));                                                 \
    }
SOCIAL_ALL_FIELDS(SOCIAL_ACCESSORS)
#undef SOCIAL_ACCESSORS

extern "C" {

Bool Native_ReleaseHandle(Handle record) { return toBool(handles().release(record)); }
int32_t Native_GetAllocatedDataCount() { return handles().count(); }

int32_t Native_GetArrayLength(Handle array) {
    return withArray<int32_t>(array, [](const auto& elements) { return static_cast<int32_t>(elements.size()); });
}

Handle Native_CreateArrayElementHandle(Handle array, int32_t index) {
    // The element is copied into a record of its own: editing it through the new handle leaves the
    // array as it was, and each call makes another handle to release.
    return withArray<Handle>(array, [=](const auto& elements) {
        const auto* element = at(elements, index);
        return element ? handOut(*element) : Handle::None;
    });
}

Bool Native_CopyElementToArray(Handle array, Handle element) {
    // The array's element type decides which kind of record is looked up, so a handle to any other
    // kind is refused with false. On success a copy is appended, and the element's own handle
    // remains the caller's to release.
    return withArray<Bool>(array, [=]<class T>(std::vector<T>& elements) {
        const T* source = handles().find<T>(element);
        if (source) elements.push_back(*source);
        return toBool(source != nullptr);
    });
}

int32_t Native_GetStringArraySize(Handle strings) {
    const auto* record = handles().find<StringList>(strings);
    return record ? static_cast<int32_t>(record->list.size()) : 0;
}

Text Native_GetStringFromArray(Handle strings, int32_t index) {
    const auto* record = handles().find<StringList>(strings);
    const std::string* text = record ? at(record->list, index) : nullptr;
    // An index out of range gives the same empty text as a stored empty one. In the test array
    // below, index 1 and index 9 both read as "", so the size is what tells them apart.
    return text ? text->c_str() : "";
}

Handle Native_CreateTestStringArray() { return handOut(StringList{{"first", "", "żółw ★"}}); }

Handle Native_SCUPlayerDataMap_GetCopyWithID(Handle players, int32_t accountId) {
    const auto* map = handles().find<PlayerMap>(players);
    // Ids are signed at the boundary but unsigned as keys, so -1 looks for 4294967295. The key is
    // tested before it is read, since `at` throws when the key is missing.
    const auto id = static_cast<uint32_t>(accountId);
    return map && map->contains(id) ? handOut(map->at(id)) : Handle::None;
}

Handle Native_CreateSDKSettingsData() {
    // Fields that are not named here keep the defaults of their type. Designated initialisers must
    // follow the order in which the fields are declared.
    return handOut(SDKSettingsData{.ServerHeartBeatEnabled = true,
                                   .ServerHeartBeatPeriod = kDefaultHeartBeatPeriod,
                                   .ServerMaxMissedHeartBeats = kDefaultHeartBeatsAllowed,
                                   .ServerMaxUnsentHeartBeats = kDefaultHeartBeatsAllowed,
                                   .ConnectionTimeout = kDefaultConnectionTimeout,
                                   .QuickReconnectionsPeriod = kDefaultQuickReconnectionsPeriod,
                                   .QuickReconnectionsAmount = kDefaultQuickReconnections,
                                   .DefaultGlobalTimeLock = kDefaultTimeLock});
}

Handle Native_CreateSCUAddScoreData(uint32_t boardKey, uint32_t score) {
    return handOut(SCAddScoreData{.BoardKey = boardKey, .Value = score});
}

// The requested size is not used: the array starts empty, with length 0, and grows as elements are
// copied into it.
Handle Native_CreateSCUAddScoreDataArray(int32_t) { return handOut(std::vector<SCAddScoreData>()); }
Handle Native_CreateSCUGetScoresAskDataCollection() { return handOut(ScoreQueries{}); }
Handle Native_CreateSCUPlayerkData() { return handOut(SCPlayerData{}); }
Handle Native_CreateSCUMessageDataArray() { return handOut(std::vector<SCMessage>()); }
Handle Native_CreateSCUPackage() { return handOut(SCPackageData{}); }
Handle Native_CreateSCUPackageArray(int32_t) { return handOut(std::vector<SCPackageData>()); }
Handle Native_CreateSCUNetworkData() { return handOut(SCNetworkData{}); }
Handle Native_CreateSCUNetworkDataArray(int32_t) { return handOut(std::vector<SCNetworkData>()); }

Handle Native_SCGetScoresResponse_GetBoards(Handle response) {
    return copyList(response, &SCGetScoresResponse::boards);
}
Handle Native_SCBoardData_GetPlayers(Handle board) { return copyList(board, &SCBoardData::entries); }
Handle Native_GetNetworksMap(Handle player) { return copyList(player, &SCPlayerData::networks); }

void Native_SCUMessageDataArray_AddMessage(Handle messages, Text topic, Text body, Bool isDurable) {
    if (auto* list = handles().find<std::vector<SCMessage>>(messages)) {
        // Only these three fields are filled; the others, the message's Id among them, keep their
        // defaults.
        list->push_back({.Title = takeIn(topic), .Body = takeIn(body), .IsDurable = isTrue(isDurable)});
    }
}

void Native_SCUGetScoresAskDataCollection_AddRange(Handle queries, uint8_t id, Text from, Text count, Ints boards,
                                                   int32_t boardCount) {
    // Both bounds arrive as texts. A from of "10" with a count of "x" is stored as 10 and -1, so
    // the query is kept but selects nothing.
    addQuery(queries, {.kind = ScoreQuery::Kind::Range,
                       .id = id,
                       .boards = takeIn(boards, boardCount),
                       .from = numberOrNothing(takeIn(from)),
                       .count = numberOrNothing(takeIn(count))});
}

void Native_SCUGetScoresAskDataCollection_AddPlayer(Handle queries, uint8_t id, Ints boards, int32_t boardCount) {
    // The values are matched by position: kind, id, then boards. Reordering the members of
    // ScoreQuery would change what this and the similar calls below mean.
    addQuery(queries, {ScoreQuery::Kind::Player, id, takeIn(boards, boardCount)});
}

void Native_SCUGetScoresAskDataCollection_AddPosition(Handle queries, uint8_t id, Texts positions,
                                                      int32_t positionCount, Ints boards, int32_t boardCount) {
    ScoreQuery query{ScoreQuery::Kind::Positions, id, takeIn(boards, boardCount)};
    // Each text gives one number, so a bad one keeps its place and does not shift the rest: "1",
    // "x", "3" become 1, -1, 3.
    std::ranges::transform(takeIn(positions, positionCount), std::back_inserter(query.positions), numberOrNothing);
    addQuery(queries, std::move(query));
}

void Native_SCUGetScoresAskDataCollection_AddFriend(Handle queries, uint8_t id, Ints boards, int32_t boardCount) {
    addQuery(queries, {ScoreQuery::Kind::Friends, id, takeIn(boards, boardCount)});
}

void Native_SCUGetScoresAskDataCollection_AddScoresRange(Handle queries, uint8_t id, int32_t from, int32_t to,
                                                         int32_t count, Ints boards, int32_t boardCount) {
    // From, to and count follow the boards in this order. All three are plain numbers, so a swap
    // would compile without complaint.
    addQuery(queries, {ScoreQuery::Kind::ScoresRange, id, takeIn(boards, boardCount), from, to, count});
}

int32_t Native_SCTournamentData_GetLeaguesCount(Handle tournament) {
    const auto* record = handles().find<SCTournamentData>(tournament);
    return record ? static_cast<int32_t>(record->leagues.size()) : 0;
}

Bool Native_SCTournamentData_GetLeagueAtIndex(Handle tournament, int32_t index, int32_t* leagueId,
                                              int32_t* rangeLimit) {
    const League* league = findLeague(tournament, index);
    // Either pointer may be null when the caller does not want that value. Without a league
    // neither is written, so the caller's variables keep their old contents and the returned false
    // is what to go by.
    if (league && leagueId) *leagueId = league->id;
    if (league && rangeLimit) *rangeLimit = league->rangeLimit;
    return toBool(league != nullptr);
}

Text Native_SCTournamentData_GetLeagueConfigAtIndex(Handle tournament, int32_t index) {
    const League* league = findLeague(tournament, index);
    // Null means that there is no such league, while a league with an empty configuration gives an
    // empty text. The pointer is lent from the tournament's record and ends with it.
    return league ? league->configuration.c_str() : nullptr;
}

Bool Native_SCTournamentData_HasConfigKey(Handle tournament, Text key) {
    // Relies on the difference between null and an empty text, so a key that is stored with an
    // empty value still counts as present.
    return toBool(Native_SCTournamentData_GetConfigValue(tournament, key) != nullptr);
}

// Null, not an empty text, for a key that is not there.
Text Native_SCTournamentData_GetConfigValue(Handle tournament, Text key) {
    const auto* record = handles().find<SCTournamentData>(tournament);
    if (!record) return nullptr;
    const auto found = record->configuration.find(takeIn(key));
    // The text belongs to the record's map; the caller has to copy it before the tournament's
    // handle is released.
    return found == record->configuration.end() ? nullptr : found->second.c_str();
}

}  // extern "C"
}  // namespace social_sdk
