#pragma once

// The values that cross the library's C interface. The headers of this folder only declare: the game includes them
// too, and still finds every entry point by name at run time.

#include <cstdint>

// Enumerations cross as int32. Each side makes its own type from these lists.
#define SOCIAL_CONNECTION_STATES                                                                                    \
    Disconnected, Connecting, WaitingForQuickReconnect, QuickReconnecting, WaitingForReconnect,                     \
        WaitingForManualReconnect, WaitingForRenewingCredentials, RenewingCredentials, Reconnecting, Disconnecting, \
        Connected, WaitingForRegister, Registering, WaitingForCheckingIn, CheckingIn, CheckedIn

#define SOCIAL_EVENTS                                                                                            \
    RegisterComplete, RegisterFailed, CheckInComplete, CheckInFailed, AddNetworkComplete, AddNetworkFailed,      \
        RemoveNetworkComplete, RemoveNetworkFailed, SetCustomDataComplete, SetCustomDataFailed, SetNameComplete, \
        SetNameFailed, ErrorOccured, CriticalErrorOccured, DeviceIdChanged, UserNameChanged,                     \
        PerformingSilentReconnect, GlobalTimeLockSet, TimeStatusChanged, TimeUpdated, TimeBecameActual,          \
        ConnectionTimeout

#define SOCIAL_ERROR_TYPES None, VersionTooOld, Maintenance, CheckinFromAnotherDevice, PlayerBanned, Unexpected

namespace social_sdk::api {

/// A truth value, 32 bits wide. Any set bit means true.
enum class Bool : int32_t {};
/// A record inside the library. Whoever receives one releases it once.
enum class Handle : uintptr_t { None = 0 };
/// Zero-terminated UTF-8, or null. Whoever receives one copies it at once.
using Text = const char*;
using Texts = const Text*;
using Ints = const int32_t*;

constexpr Bool toBool(bool value) { return Bool{value ? 1 : 0}; }
constexpr bool isTrue(Bool value) { return value != Bool{0}; }

/// Bit flags of the log's categories.
enum class ESCLogLevel : int32_t {
    None = 0,
    ConnectionState = 1,
    TimeStatus = 2,
    Events = 4,
    Connection = 8,
    Asks = 16,
    AsksReceivedJsons = 32,
    AsksSentJsons = 64,
    AsyncTasks = 128,
    Errors = 256,
    WebSockets = 512,
    Http = 1024,
    File = 2048,
    System = 4096,
    All = 8191,
};

enum class EProfanityCheckResult : int32_t { Safe = 1, Censored = 2, Unknown = 3 };

/// Why a data-store command failed.
enum class DataStoreError : int32_t { None, NotCheckedIn, UnknownCommand, BadArguments };

/// The server address that means the backend inside the library.
inline constexpr Text kEmbeddedAddress = "embedded";
/// The sender of the backend's own messages. Players' accounts start at 1.
inline constexpr uint32_t kBackendAccountId = 0;
/// The body of the message that checks out a player whose network link was moved to another account.
inline constexpr Text kTakeoverMessageBody = "LoginFromAnotherDevice";

// Standing callbacks.
using ConnectionStateChangedDelegate = void (*)(int32_t state, Text line, int32_t code);
using SocialEventDelegate = void (*)(int32_t event);
using ErrorVersionTooOldDelegate = void (*)(Text requiredVersion);
using ErrorMaintenanceModeDelegate = void (*)(Text message, int64_t endTime, int64_t actualTime);
using ErrorCheckInFromAnotherDeviceDelegate = void (*)(int32_t deviceId);
using ErrorPlayerBanned = void (*)(Text reasonName, Text reasonText, Text reasonOther, int32_t accountId);
using LogDelegate = void (*)(Text line);
using TimeSourceDelegate = int64_t (*)();
using OnFriendBecameOnlineCompleteDelegate = void (*)(Text label, int32_t accountId, Bool succeeded);
using OnFriendBecameOfflineCompleteDelegate = OnFriendBecameOnlineCompleteDelegate;
using OnFriendStateModifiedCompleteDelegate = void (*)(Text label, int32_t accountId, Text newState, Bool succeeded);
using OnGetMessagesListenerCompleteDelegate = void (*)(Text label, Handle message, Bool succeeded);

/// A request's completion: its id and label come first, its results next and the success flag last.
template <class... Results>
using Completion = void (*)(uint32_t askId, Text label, Results..., Bool succeeded);

using EchoDelegate = Completion<Text>;
using ProfanityCheckDelegate = Completion<int32_t, Text>;
using RedisCommandInvokeDelegate = Completion<Handle, int32_t>;
using OnAddNetworkCompleteDelegate = Completion<>;
using OnAddNetworkFailedDuplicateDelegate = Completion<uint8_t>;
using OnAddNetworkFailedConflictDelegate = Completion<Handle>;
using OnRemoveNetworkCompleteDelegate = Completion<>;
using OnSetStateCompleteDelegate = Completion<>;
using OnAddFriendsCompleteDelegate = Completion<Handle>;
using OnRemoveFriendsCompleteDelegate = Completion<>;
using OnGetFriendsCompleteDelegate = Completion<Handle>;
using SCOnGetMessagesCompleteDelegate = Completion<Handle>;
using SCOnDeleteMessagesCompleteDelegate = Completion<>;
using SCOnSendMessagesCompleteDelegate = Completion<>;
using OnSetNameCompleteDelegate = Completion<>;
using OnGetPlayerDataCompleteDelegate = Completion<Handle>;
using OnSendPackageCompleteDelegate = Completion<>;
using OnGetPackagesCompleteDelegate = Completion<Handle>;
using AddOrSetScoreCompleteDelegate = Completion<Handle>;
using GetScoreCompleteDelegate = Completion<Handle, Handle>;
using GetTournamentDelegate = Completion<Handle>;
using GetPlayerTournamentsDelegate = Completion<Handle>;
using JoinTournamentDelegate = Completion<Handle>;
using ListTournamentsDelegate = Completion<Handle>;
using ListFutureTournamentsDelegate = Completion<Handle>;
using OnGetConfigsCompleteDelegate = Completion<Handle>;
using OnGetEventsCompleteDelegate = Completion<Handle>;

}  // namespace social_sdk::api
