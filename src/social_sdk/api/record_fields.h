/*
 * Holds the field tables as macros, one group for each record type, which take effect when a user
 * passes its own F. For example, F(SCBoardData, uint32_t, Size) stands for
 * Native_SCBoardData_GetSize and Native_SCBoardData_SetSize. A row holds a single value, so lists
 * and nested records are reached through the record entries of entry_points.h instead.
 */
#pragma once

// The plain fields of every record, as rows of F(record, type, field). A row stands for the entry points
//     type Native_<record>_Get<field>(Handle)   and   void Native_<record>_Set<field>(Handle, type)
// and gives the library its member and both functions, and the game its property.

// clang-format off
#define SOCIAL_SETTINGS_FIELDS(F) \
    F(SDKSettingsData, Text, GameVersion) \
    F(SDKSettingsData, Text, UDID) \
    F(SDKSettingsData, int32_t, ProvidedDeviceId) \
    F(SDKSettingsData, int32_t, AppId) \
    F(SDKSettingsData, Text, ServerAddress) \
    F(SDKSettingsData, int32_t, ServerPort) \
    F(SDKSettingsData, Text, ServerCAPath) \
    F(SDKSettingsData, Bool, ServerHeartBeatEnabled) \
    F(SDKSettingsData, float, ServerHeartBeatPeriod) \
    F(SDKSettingsData, int32_t, ServerMaxMissedHeartBeats) \
    F(SDKSettingsData, int32_t, ServerMaxUnsentHeartBeats) \
    F(SDKSettingsData, float, ConnectionTimeout) \
    F(SDKSettingsData, Bool, SilentReconnectEnabled) \
    F(SDKSettingsData, float, QuickReconnectionsPeriod) \
    F(SDKSettingsData, int32_t, QuickReconnectionsAmount) \
    F(SDKSettingsData, Text, ProvidedUserName) \
    F(SDKSettingsData, uint8_t, NetworkTypeUsedForAutoCheckin) \
    F(SDKSettingsData, Text, NetworkIdUsedForAutoCheckin) \
    F(SDKSettingsData, Bool, UseGlobalTimeLockOnFail) \
    F(SDKSettingsData, float, DefaultGlobalTimeLock) \
    F(SDKSettingsData, Text, BlowFishKey) \
    F(SDKSettingsData, Text, BlowFishPassword) \
    F(SDKSettingsData, Bool, DebugMode)

// Native_CreateSCUAddScoreData takes only a board key and a score; the other fields have no
// parameter there.
#define SOCIAL_ADD_SCORE_FIELDS(F) \
    F(SCAddScoreData, uint32_t, BoardKey) \
    F(SCAddScoreData, uint32_t, Value) \
    F(SCAddScoreData, int32_t, NewPosition) \
    F(SCAddScoreData, int32_t, OldPosition) \
    F(SCAddScoreData, uint64_t, TimeStamp) \
    F(SCAddScoreData, Bool, Updated) \
    F(SCAddScoreData, Bool, IsOk)

// The boards of a response come from Native_SCGetScoresResponse_GetBoards.
#define SOCIAL_SCORES_RESPONSE_FIELDS(F) \
    F(SCGetScoresResponse, uint32_t, Id)

// Leagues and config values are read by index or key through the Native_SCTournamentData entries.
// Times are signed here, while the time stamps of scores and messages are unsigned.
#define SOCIAL_TOURNAMENT_FIELDS(F) \
    F(SCTournamentData, int32_t, Id) \
    F(SCTournamentData, int32_t, RoomId) \
    F(SCTournamentData, int32_t, LeagueId) \
    F(SCTournamentData, int32_t, BoardId) \
    F(SCTournamentData, Text, Name) \
    F(SCTournamentData, int64_t, StartTime) \
    F(SCTournamentData, int64_t, EndTime) \
    F(SCTournamentData, int64_t, RoomStartTime) \
    F(SCTournamentData, int64_t, RoomEndTime) \
    F(SCTournamentData, int64_t, RoomTimeSpan) \
    F(SCTournamentData, int32_t, RoomSize) \
    F(SCTournamentData, int32_t, TimeBuffer) \
    F(SCTournamentData, int64_t, RewardExpirationDate) \
    F(SCTournamentData, Text, ResourceId)

// The players of a board come from Native_SCBoardData_GetPlayers, as a handle of their own.
#define SOCIAL_BOARD_FIELDS(F) \
    F(SCBoardData, uint32_t, BoardKey) \
    F(SCBoardData, uint32_t, Size) \
    F(SCBoardData, uint8_t, Direction)

#define SOCIAL_BOARD_PLAYER_FIELDS(F) \
    F(SCBoardPlayer, uint32_t, AccountId) \
    F(SCBoardPlayer, uint32_t, Position) \
    F(SCBoardPlayer, uint32_t, ScoreValue) \
    F(SCBoardPlayer, uint64_t, TimeStamp)

// The account id is unsigned in the records but an int32_t where entry points take one, so passing
// it on needs a conversion.
#define SOCIAL_PLAYER_FIELDS(F) \
    F(SCPlayerData, uint32_t, AccountId) \
    F(SCPlayerData, Text, PlayerName) \
    F(SCPlayerData, Text, CustomData) \
    F(SCPlayerData, Bool, IsPresent) \
    F(SCPlayerData, Text, State)

// An AccountId of 0 is kBackendAccountId, so such a message comes from the backend and not from a
// player.
#define SOCIAL_MESSAGE_FIELDS(F) \
    F(SCMessage, Text, Id) \
    F(SCMessage, uint32_t, AccountId) \
    F(SCMessage, Text, Title) \
    F(SCMessage, Text, Body) \
    F(SCMessage, uint64_t, TimeStamp) \
    F(SCMessage, Bool, IsDurable)

#define SOCIAL_PACKAGE_FIELDS(F) \
    F(SCPackageData, uint32_t, AccountId) \
    F(SCPackageData, Text, Package)

// Both times are int64_t, like the end time that GetEvents takes.
#define SOCIAL_EVENT_FIELDS(F) \
    F(SCEventData, int32_t, Id) \
    F(SCEventData, Text, Type) \
    F(SCEventData, Text, Name) \
    F(SCEventData, Text, Config) \
    F(SCEventData, int64_t, TimeStart) \
    F(SCEventData, int64_t, TimeEnd)

#define SOCIAL_CONFIG_FIELDS(F) \
    F(SCConfigsTypeMap, Text, Type) \
    F(SCConfigsTypeMap, Text, Config) \
    F(SCConfigsTypeMap, Text, MD5)

#define SOCIAL_NETWORK_FIELDS(F) \
    F(SCNetworkData, uint8_t, NetworkType) \
    F(SCNetworkData, Text, NetworkId)

// A group that is not added here gets no members, functions or properties from users of this
// macro.
#define SOCIAL_ALL_FIELDS(F) \
    SOCIAL_SETTINGS_FIELDS(F) SOCIAL_ADD_SCORE_FIELDS(F) SOCIAL_SCORES_RESPONSE_FIELDS(F) \
    SOCIAL_TOURNAMENT_FIELDS(F) SOCIAL_BOARD_FIELDS(F) SOCIAL_BOARD_PLAYER_FIELDS(F) SOCIAL_PLAYER_FIELDS(F) \
    SOCIAL_MESSAGE_FIELDS(F) SOCIAL_PACKAGE_FIELDS(F) SOCIAL_EVENT_FIELDS(F) SOCIAL_CONFIG_FIELDS(F) \
    SOCIAL_NETWORK_FIELDS(F)
// clang-format on
