/*
 * Holds the function tables as macros that produce nothing until a user supplies its own E, which
 * turns each row into whatever that side needs. The parameter list sits in parentheses so that it
 * reaches E as one argument, commas included. Rows have no separator, so E must bring its own
 * semicolon or comma. The types are named without their namespace and nothing is included here, so
 * the tables must be expanded where the names of types.h are visible. Inside a list a line comment
 * would swallow the rows after it, because the backslashes join them into one line.
 */
#pragma once

// Every entry point except the field accessors of record_fields.h, as rows of E(result, name, (parameters)). The
// library declares its exports from these tables and the game its bindings, so the two cannot disagree.

// clang-format off

/// How most requests begin: the ask's id, its label and its completion.
#define SOCIAL_ASK(Delegate) uint32_t askId, Text label, Delegate done

// Only Echo and ProfanityCheck are asks here; the other rows return their result directly or give
// none. Echo's parameters expand to (uint32_t askId, Text label, EchoDelegate done, Text message).
// The delegates of Setup and SetCriticalErrorsDelegates are standing callbacks and carry no ask
// id. The connection state and the critical error are returned as int32_t, as enumerations do
// throughout this interface.
#define SOCIAL_CORE_ENTRIES(E) \
    E(void, Setup, (Handle settings, ConnectionStateChangedDelegate onState, SocialEventDelegate onEvent)) \
    E(void, SetCriticalErrorsDelegates, (ErrorVersionTooOldDelegate onVersionTooOld, \
        ErrorMaintenanceModeDelegate onMaintenance, ErrorCheckInFromAnotherDeviceDelegate onAnotherDevice, \
        ErrorPlayerBanned onBanned)) \
    E(Bool, ChangeSDKSettings, (Handle settings)) \
    E(void, Start, (Bool withAutoCheckIn)) \
    E(void, Stop, ()) \
    E(void, ManuallyReconnect, ()) \
    E(void, ResetCriticalErrorState, ()) \
    E(void, OnApplicationWillEnterBackground, ()) \
    E(void, OnApplicationResume, ()) \
    E(void, OnInternetConnectionLost, ()) \
    E(void, Tick, (float deltaTime)) \
    E(void, CleanUp, ()) \
    E(int32_t, GetCurrentConnectionState, ()) \
    E(Bool, IsSDKSetup, ()) \
    E(void, ClearPendingAsks, ()) \
    E(void, ClearListeners, ()) \
    E(int32_t, GetDeviceId, ()) \
    E(int32_t, GetAccountId, ()) \
    E(Text, GetUserName, ()) \
    E(Text, GetCountryCode, ()) \
    E(Text, GetLanguageCode, ()) \
    E(float, GetTimeToNextReconnect, ()) \
    E(float, GetCurrentConnectingTime, ()) \
    E(float, GetGlobalTimeLockLeft, ()) \
    E(int32_t, GetQuickReconnectionsLeft, ()) \
    E(Bool, GetHasCriticalError, ()) \
    E(int32_t, GetCurrentCriticalError, ()) \
    E(Text, GetSDKVersion, ()) \
    E(void, SetJavaActivity, (void* activity)) \
    E(void, SetCacheRootDir, (Text rootDir)) \
    E(void, Echo, (SOCIAL_ASK(EchoDelegate), Text message)) \
    E(void, ProfanityCheck, (SOCIAL_ASK(ProfanityCheckDelegate), Text stringToCheck, Text languageCode))

// Both clocks are returned directly as uint64_t, whereas the callback given to SetTimeSource takes
// no arguments and returns a signed int64_t.
#define SOCIAL_TIME_ENTRIES(E) \
    E(Bool, IsTimeActual, ()) \
    E(uint64_t, GetServerTime, (Bool ensureTimeIsActual)) \
    E(uint64_t, GetLocalTime, ()) \
    E(void, SetTimeSource, (TimeSourceDelegate unixSeconds))

// The level is a sum of ESCLogLevel bits and not a threshold: Connection and Errors together are 8
// + 256 = 264, which does not include Asks, 16. All is 8191, the sum of the thirteen flags.
#define SOCIAL_LOG_ENTRIES(E) \
    E(void, SetLogDelegate, (int32_t logLevel, LogDelegate onLine)) \
    E(void, ChangeLogLevel, (int32_t logLevel)) \
    E(void, CheckLogs, ())

// The arguments arrive as a bare pointer, so count must give the number of texts in it. The key is
// passed separately and is not counted: a key with two further arguments means a count of 2. The
// completion brings a record handle, which the receiver releases, and an int32_t.
#define SOCIAL_REDIS_ENTRIES(E) \
    E(void, RedisCommandInvoke, (SOCIAL_ASK(RedisCommandInvokeDelegate), int32_t redisId, Text command, Text key, \
        Texts arguments, int32_t count))

// OperateBackend runs one operator's command and returns what was wrong with it, or an empty text.
#define SOCIAL_EMBEDDED_ENTRIES(E) \
    E(void, SetBackendFile, (Text path)) \
    E(Text, OperateBackend, (Text command))

// CheckIn and CheckOut take no ask id and no completion. AddNetwork and RemoveNetwork have an id
// but no label, so their parameters are written out instead of using SOCIAL_ASK. AddNetwork takes
// three callbacks: the plain completion, one for a duplicate with a uint8_t, and one for a
// conflict with a handle to release. The network type is a uint8_t in most rows and an int32_t in
// RemoveNetwork; since the game finds functions by name alone, a width must be changed in the row,
// with both sides rebuilt.
#define SOCIAL_CHECK_IN_ENTRIES(E) \
    E(void, CheckIn, (Text withUserName)) \
    E(void, CheckInWithNetwork, (uint8_t networkType, Text networkId, Text withUserName)) \
    E(void, SetupAutoCheckIn, (uint8_t networkType, Text networkId)) \
    E(void, DisableAutoCheckIn, ()) \
    E(void, CheckOut, ()) \
    E(Handle, GetNetworks, ()) \
    E(void, AddNetwork, (uint32_t askId, uint8_t networkType, Text networkId, Bool forceAdd, Bool forceReplace, \
        OnAddNetworkCompleteDelegate done, OnAddNetworkFailedDuplicateDelegate onDuplicate, \
        OnAddNetworkFailedConflictDelegate onConflict)) \
    E(void, RemoveNetwork, (uint32_t askId, int32_t networkType, Text networkId, \
        OnRemoveNetworkCompleteDelegate done)) \
    E(void, SetState, (SOCIAL_ASK(OnSetStateCompleteDelegate), Text state))

// The three Register rows take a label but no ask id, because their listeners are not answers to
// one request. A listener receives the label back, followed by the account id. In the other rows,
// count is the length of accountIds.
#define SOCIAL_FRIENDS_ENTRIES(E) \
    E(void, AddFriends, (SOCIAL_ASK(OnAddFriendsCompleteDelegate), Ints accountIds, int32_t count, Handle networks)) \
    E(void, RemoveFriends, (SOCIAL_ASK(OnRemoveFriendsCompleteDelegate), Ints accountIds, int32_t count)) \
    E(void, GetFriends, (SOCIAL_ASK(OnGetFriendsCompleteDelegate))) \
    E(void, RegisterFriendBecameOnline, (Text label, OnFriendBecameOnlineCompleteDelegate listener)) \
    E(void, RegisterFriendBecameOffline, (Text label, OnFriendBecameOfflineCompleteDelegate listener)) \
    E(void, RegisterFriendStateModified, (Text label, OnFriendStateModifiedCompleteDelegate listener))

// SendMessages puts its recipients between the ask id and the label, so it cannot use SOCIAL_ASK
// as SendMessagesToFriends does. Keep that order: arguments are matched by position.
#define SOCIAL_MESSAGE_ENTRIES(E) \
    E(void, GetMessages, (SOCIAL_ASK(SCOnGetMessagesCompleteDelegate))) \
    E(void, DeleteMessages, (SOCIAL_ASK(SCOnDeleteMessagesCompleteDelegate))) \
    E(void, SendMessages, (uint32_t askId, Ints accountIds, int32_t count, Text label, \
        SCOnSendMessagesCompleteDelegate done, Handle messages)) \
    E(void, SendMessagesToFriends, (SOCIAL_ASK(SCOnSendMessagesCompleteDelegate), Handle messages)) \
    E(void, RegisterGetMessagesListener, (Text label, OnGetMessagesListenerCompleteDelegate listener))

// The two setters take no label and share one completion type. GetPackage also shares its type
// with GetPackages, so the package of a single account arrives through the same kind of handle as
// those of several. GetCustomData is no ask and returns its text at once.
#define SOCIAL_PLAYER_PROFILE_ENTRIES(E) \
    E(void, SetUserName, (uint32_t askId, Text newName, OnSetNameCompleteDelegate done)) \
    E(void, SetCustomData, (uint32_t askId, Text customData, OnSetNameCompleteDelegate done)) \
    E(Text, GetCustomData, ()) \
    E(void, GetPlayerData, (SOCIAL_ASK(OnGetPlayerDataCompleteDelegate), Ints accountIds, int32_t count, \
        Handle networks)) \
    E(void, SendPackage, (SOCIAL_ASK(OnSendPackageCompleteDelegate), Text content)) \
    E(void, GetPackages, (SOCIAL_ASK(OnGetPackagesCompleteDelegate), Ints accountIds, int32_t count)) \
    E(void, GetPackage, (SOCIAL_ASK(OnGetPackagesCompleteDelegate), int32_t accountId))

// The four add and set rows share one completion type, so one handler can serve single scores and
// whole collections. The completion of GetScores carries two handles, and its receiver has both to
// release.
#define SOCIAL_SCORE_ENTRIES(E) \
    E(void, AddScores, (SOCIAL_ASK(AddOrSetScoreCompleteDelegate), Handle scores)) \
    E(void, AddScore, (SOCIAL_ASK(AddOrSetScoreCompleteDelegate), uint32_t boardKey, uint32_t score)) \
    E(void, SetScores, (SOCIAL_ASK(AddOrSetScoreCompleteDelegate), Handle scores)) \
    E(void, SetScore, (SOCIAL_ASK(AddOrSetScoreCompleteDelegate), uint32_t boardKey, uint32_t score)) \
    E(void, GetScores, (SOCIAL_ASK(GetScoreCompleteDelegate), Handle queries)) \
    E(void, GetTournament, (SOCIAL_ASK(GetTournamentDelegate), int32_t tournamentId)) \
    E(void, GetPlayerTournaments, (SOCIAL_ASK(GetPlayerTournamentsDelegate))) \
    E(void, JoinTournament, (SOCIAL_ASK(JoinTournamentDelegate), int32_t tournamentId, int32_t leagueId)) \
    E(void, ListTournaments, (SOCIAL_ASK(ListTournamentsDelegate))) \
    E(void, ListFutureTournaments, (SOCIAL_ASK(ListFutureTournamentsDelegate), int32_t amount))

// GetEvents has its end time between the label and the completion, so its first parameters are
// written out.
#define SOCIAL_CONFIG_ENTRIES(E) \
    E(void, GetConfigs, (SOCIAL_ASK(OnGetConfigsCompleteDelegate), Texts names, int32_t count)) \
    E(void, GetEvents, (uint32_t askId, Text label, int64_t endTime, OnGetEventsCompleteDelegate done))

// A new array is empty whatever its size argument says: the size is only a hint.
#define SOCIAL_RECORD_ENTRIES(E) \
    E(Bool, Native_ReleaseHandle, (Handle record)) \
    E(int32_t, Native_GetAllocatedDataCount, ()) \
    E(int32_t, Native_GetArrayLength, (Handle array)) \
    E(Handle, Native_CreateArrayElementHandle, (Handle array, int32_t index)) \
    E(Bool, Native_CopyElementToArray, (Handle array, Handle element)) \
    E(int32_t, Native_GetStringArraySize, (Handle strings)) \
    E(Text, Native_GetStringFromArray, (Handle strings, int32_t index)) \
    E(Handle, Native_CreateTestStringArray, ()) \
    E(Handle, Native_SCUPlayerDataMap_GetCopyWithID, (Handle players, int32_t accountId)) \
    E(Handle, Native_CreateSDKSettingsData, ()) \
    E(Handle, Native_CreateSCUAddScoreData, (uint32_t boardKey, uint32_t score)) \
    E(Handle, Native_CreateSCUAddScoreDataArray, (int32_t size)) \
    E(Handle, Native_SCGetScoresResponse_GetBoards, (Handle response)) \
    E(Handle, Native_CreateSCUGetScoresAskDataCollection, ()) \
    E(void, Native_SCUGetScoresAskDataCollection_AddRange, (Handle queries, uint8_t id, Text from, Text count, \
        Ints boards, int32_t boardCount)) \
    E(void, Native_SCUGetScoresAskDataCollection_AddPlayer, (Handle queries, uint8_t id, Ints boards, \
        int32_t boardCount)) \
    E(void, Native_SCUGetScoresAskDataCollection_AddPosition, (Handle queries, uint8_t id, Texts positions, \
        int32_t positionCount, Ints boards, int32_t boardCount)) \
    E(void, Native_SCUGetScoresAskDataCollection_AddFriend, (Handle queries, uint8_t id, Ints boards, \
        int32_t boardCount)) \
    E(void, Native_SCUGetScoresAskDataCollection_AddScoresRange, (Handle queries, uint8_t id, int32_t from, \
        int32_t to, int32_t count, Ints boards, int32_t boardCount)) \
    E(int32_t, Native_SCTournamentData_GetLeaguesCount, (Handle tournament)) \
    E(Bool, Native_SCTournamentData_GetLeagueAtIndex, (Handle tournament, int32_t index, int32_t* leagueId, \
        int32_t* rangeLimit)) \
    E(Text, Native_SCTournamentData_GetLeagueConfigAtIndex, (Handle tournament, int32_t index)) \
    E(Bool, Native_SCTournamentData_HasConfigKey, (Handle tournament, Text key)) \
    E(Text, Native_SCTournamentData_GetConfigValue, (Handle tournament, Text key)) \
    E(Handle, Native_SCBoardData_GetPlayers, (Handle board)) \
    E(Handle, Native_CreateSCUPlayerkData, ()) \
    E(Handle, Native_GetNetworksMap, (Handle player)) \
    E(Handle, Native_CreateSCUMessageDataArray, ()) \
    E(void, Native_SCUMessageDataArray_AddMessage, (Handle messages, Text topic, Text body, Bool isDurable)) \
    E(Handle, Native_CreateSCUPackage, ()) \
    E(Handle, Native_CreateSCUPackageArray, (int32_t size)) \
    E(Handle, Native_CreateSCUNetworkData, ()) \
    E(Handle, Native_CreateSCUNetworkDataArray, (int32_t size))

// A new group must be added here as well, or whoever expands this macro will not see its rows.
#define SOCIAL_ALL_ENTRIES(E) \
    SOCIAL_CORE_ENTRIES(E) SOCIAL_TIME_ENTRIES(E) SOCIAL_LOG_ENTRIES(E) SOCIAL_REDIS_ENTRIES(E) \
    SOCIAL_EMBEDDED_ENTRIES(E) SOCIAL_CHECK_IN_ENTRIES(E) SOCIAL_FRIENDS_ENTRIES(E) SOCIAL_MESSAGE_ENTRIES(E) \
    SOCIAL_PLAYER_PROFILE_ENTRIES(E) SOCIAL_SCORE_ENTRIES(E) SOCIAL_CONFIG_ENTRIES(E) SOCIAL_RECORD_ENTRIES(E)
// clang-format on
