// Set-up, the connection, identity, time, the log and the standing listeners.

#include "social_sdk/client/operator_commands.h"
#include "social_sdk/entries/exports.h"

namespace social_sdk {
namespace {

constexpr Text kVersion = "1.0.0";

Connection& connection() { return client()->connection; }
Delegates& delegates() { return client()->outbox.delegates; }

}  // namespace

extern "C" {

void Setup(Handle settings, ConnectionStateChangedDelegate onState, SocialEventDelegate onEvent) {
    // A handle that is not a settings record skips the configuration, but the two callbacks are
    // stored all the same.
    if (const auto* record = handles().find<SDKSettingsData>(settings)) connection().configure(*record);
    delegates().stateChanged = onState;
    delegates().socialEvent = onEvent;
}

void SetCriticalErrorsDelegates(ErrorVersionTooOldDelegate onVersionTooOld, ErrorMaintenanceModeDelegate onMaintenance,
                                ErrorCheckInFromAnotherDeviceDelegate onAnotherDevice, ErrorPlayerBanned onBanned) {
    delegates().versionTooOld = onVersionTooOld;
    delegates().maintenance = onMaintenance;
    delegates().anotherDevice = onAnotherDevice;
    delegates().banned = onBanned;
}

// A new address counts from the next time the client connects.
Bool ChangeSDKSettings(Handle settings) {
    const auto* record = handles().find<SDKSettingsData>(settings);
    // Settings can be changed only after Setup has configured the connection; before that, or with
    // a bad handle, nothing changes and the answer is false.
    if (!record || !connection().isSetUp()) return toBool(false);
    connection().configure(*record);
    return toBool(true);
}

void SetCacheRootDir(Text rootDir) { client()->host.cacheFolder = takeIn(rootDir); }
void SetBackendFile(Text path) { client()->host.backendFile = takeIn(path); }
void SetTimeSource(TimeSourceDelegate unixSeconds) {
    // A null source puts the default clock back, so localTime stays callable for GetLocalTime.
    client()->host.localTime = unixSeconds ? unixSeconds : Host::systemTime;
}
// The embedded backend needs nothing of a phone's activity.
void SetJavaActivity(void*) {}

void Start(Bool withAutoCheckIn) { connection().start(isTrue(withAutoCheckIn)); }
void Stop() { connection().stop(); }
void ManuallyReconnect() { connection().reconnect(); }
void ResetCriticalErrorState() { connection().resetCriticalError(); }
void OnApplicationWillEnterBackground() { connection().setInBackground(true); }
void OnApplicationResume() { connection().setInBackground(false); }
void OnInternetConnectionLost() { connection().lose("the device lost its network"); }
void ClearPendingAsks() { client()->cancelRequests(); }
// Assigning an empty set drops the label and the callback of all four listeners together. The
// other delegates, such as those for critical errors and the log, stay.
void ClearListeners() { delegates().listeners = {}; }
void CleanUp() { replaceClient(); }

// The copied pointer keeps the client alive until tick returns. A callback that runs inside it may
// call CleanUp, which puts another client in place and would otherwise destroy this one in the
// middle of its work.
void Tick(float deltaTime) { std::shared_ptr(client())->tick(deltaTime); }

// No network is given here, in contrast to CheckInWithNetwork; a null user name arrives as an
// empty text.
void CheckIn(Text withUserName) { connection().checkIn(std::nullopt, takeIn(withUserName)); }

void CheckInWithNetwork(uint8_t networkType, Text networkId, Text withUserName) {
    connection().checkIn(SCNetworkData{networkType, takeIn(networkId)}, takeIn(withUserName));
}

void SetupAutoCheckIn(uint8_t networkType, Text networkId) {
    connection().setAutoCheckIn({networkType, takeIn(networkId)});
}
// The empty value in place of a network stands for no automatic check-in.
void DisableAutoCheckIn() { connection().setAutoCheckIn({}); }
void CheckOut() { connection().checkOut(); }

int32_t GetCurrentConnectionState() { return handOut(connection().state()); }
Bool IsSDKSetup() { return toBool(connection().isSetUp()); }
int32_t GetDeviceId() { return connection().deviceId(); }
int32_t GetAccountId() { return connection().account().id; }
// This text and the next three are lent, not copied for the caller, so the application has to take
// its own copy before the account changes.
Text GetUserName() { return handOut(connection().account().name); }
Text GetCountryCode() { return handOut(connection().account().country); }
Text GetLanguageCode() { return handOut(connection().account().language); }
Text GetCustomData() { return handOut(connection().account().customData); }
float GetTimeToNextReconnect() { return connection().timeToNextReconnect(); }
float GetCurrentConnectingTime() { return connection().connectingTime(); }
float GetGlobalTimeLockLeft() { return connection().timeLockLeft(); }
int32_t GetQuickReconnectionsLeft() { return connection().quickReconnectionsLeft(); }
Bool GetHasCriticalError() { return toBool(connection().criticalError() != EErrorType::None); }
int32_t GetCurrentCriticalError() { return handOut(connection().criticalError()); }
Text GetSDKVersion() { return kVersion; }

Bool IsTimeActual() { return toBool(connection().isTimeActual()); }
// The offset is refreshed whenever the server changes it, so there is never anything more to ensure.
uint64_t GetServerTime(Bool) { return static_cast<uint64_t>(std::max<int64_t>(connection().serverTime(), 0)); }
// Negative times are raised to 0 before the cast. A source that answers -5 gives 0, where the bare
// cast would give a number just below 2 to the power of 64.
uint64_t GetLocalTime() { return static_cast<uint64_t>(std::max<int64_t>(client()->host.localTime(), 0)); }

void SetLogDelegate(int32_t logLevel, LogDelegate onLine) {
    delegates().log = onLine;
    ChangeLogLevel(logLevel);
}

// The level is a set of bits that is tested when a line is logged, not when it is delivered. A
// change therefore neither removes lines that already wait nor brings back those that were turned
// away.
void ChangeLogLevel(int32_t logLevel) { client()->outbox.logLevel = logLevel; }
// The pointer is copied for the same reason as in Tick: the log delegate may call CleanUp while
// the lines are still being handed over.
void CheckLogs() { std::shared_ptr(client())->outbox.deliverLog(); }

void RegisterFriendBecameOnline(Text label, OnFriendBecameOnlineCompleteDelegate listener) {
    // There is one place for each kind of listener, so registering again replaces both the label
    // and the callback.
    delegates().listeners.friendOnline = {takeIn(label), listener};
}

void RegisterFriendBecameOffline(Text label, OnFriendBecameOfflineCompleteDelegate listener) {
    delegates().listeners.friendOffline = {takeIn(label), listener};
}

void RegisterFriendStateModified(Text label, OnFriendStateModifiedCompleteDelegate listener) {
    delegates().listeners.friendState = {takeIn(label), listener};
}

void RegisterGetMessagesListener(Text label, OnGetMessagesListenerCompleteDelegate listener) {
    delegates().listeners.message = {takeIn(label), listener};
}

Text OperateBackend(Text command) {
    // The returned pointer has to outlive this call, so the text is kept in a static. It stays
    // valid until the next command overwrites it; success gives an empty text and not null.
    static std::string problem;
    problem = runOperatorCommand(*client(), takeIn(command));
    return problem.c_str();
}

}  // extern "C"
}  // namespace social_sdk
