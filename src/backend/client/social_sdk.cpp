/*
 * Passes the game's calls on to the native client library and turns the library's plain function
 * callbacks into events of the one live component. The callbacks carry no object, so they find the
 * client through the file-level `instance`, which creation sets and destruction clears.
 * `Initialize` has to come first: it registers the log and the listeners, and until it has
 * finished `onUpdate` pumps nothing. Text from the library is copied into strings before a
 * listener sees it, and whole numbers are cast straight to the game's enums, whose values
 * therefore have to match the library's.
 */
#include "backend/client/social_sdk.h"

#include <fmt/format.h>

#include "backend/native/native_functions.h"
#include "backend/native/sdk_settings_data.h"
#include "engine/core/log.h"
#include "shell/connectivity/internet_connection_manager.h"
#include "state/debug.h"

namespace corvane {
namespace {

using namespace native;

// Every listener registration is given this same label. The callbacks ignore their label argument,
// so nothing here depends on its value.
constexpr auto kListenerLabel = "unused";

// Set by the first client to be created and cleared only by that same client. A second one never
// replaces it.
Ref<SocialSDK> instance;

// Text that is absent arrives as an empty string, so listeners need no case for a missing value.
std::string copied(Text text) { return received(text).value_or(""); }
// For the text getters below, which return a plain string even where the library has none to give.
std::string orEmpty(std::optional<std::string> text) { return native::Utils::NotNullString(std::move(text)); }

/// Raises an event of the live client. No exception may travel back through the library.
template <class EventType, class... Values>
void raise(EventType SocialSDK::* event, const Values&... values) {
    // A callback that comes while there is no client is dropped without a word.
    if (instance) instance->guarded([&] { (instance.get()->*event)(values...); });
}

void Callback_OnConnectionChanged(int32_t state, Text /*message*/, int32_t /*code*/) {
    raise(&SocialSDK::OnConnectionStateChanged, static_cast<EConnectionState>(state));
}

void Callback_OnSocialEvent(int32_t event) { raise(&SocialSDK::OnSocialEvent, static_cast<ESocialEvent>(event)); }

void Callback_OnErrorVersionTooOld(Text requiredVersion) {
    Debug::LogError("Version too old. Required version: " + copied(requiredVersion));
    raise(&SocialSDK::OnVersionTooOldError, copied(requiredVersion));
}

void Callback_OnErrorMaintenanceMode(Text message, int64_t endTime, int64_t actualTime) {
    Debug::LogError("Maintannce mode!:  " + copied(message));
    raise(&SocialSDK::OnMaintananceModeError, copied(message), endTime, actualTime);
}

void Callback_OnCheckInFromAnotherDevice(int32_t deviceId) {
    raise(&SocialSDK::OnCheckInFromAnotherDeviceError, deviceId);
}

void Callback_OnErrorPlayerBanned(Text name, Text text, Text other, int32_t accountId) {
    Debug::LogError(fmt::format("BAN! Player with AccountId: {} is banned! Reason: {} | {} | {}", accountId,
                                copied(name), copied(text), copied(other)));
    raise(&SocialSDK::OnPlayerBannedError, copied(name), copied(text), copied(other), accountId);
}

// The account id reaches listeners only when the library reports success. The two callbacks after
// this one follow the same rule, so a failed notification raises no event.
void Callback_OnFriendBecameOnline(Text /*label*/, int32_t accountId, Bool succeeded) {
    if (isTrue(succeeded)) raise(&SocialSDK::OnFriendBecameOnline, accountId);
}

void Callback_OnFriendBecameOffline(Text /*label*/, int32_t accountId, Bool succeeded) {
    if (isTrue(succeeded)) raise(&SocialSDK::OnFriendBecameOffline, accountId);
}

void Callback_OnFriendStateModifiedComplete(Text /*label*/, int32_t accountId, Text newState, Bool succeeded) {
    if (isTrue(succeeded)) raise(&SocialSDK::OnFriendStateModified, accountId, copied(newState));
}

void Callback_OnReceivedMessage(Text /*label*/, native::Handle record, Bool succeeded) {
    // The record is wrapped before the success test, so with automatic disposal on, a failed
    // record is disposed of as well.
    const auto message = std::make_shared<SCMessage>(record);
    if (isTrue(succeeded)) raise(&SocialSDK::OnMessageReceived, message);
    // Comes after the event, so listeners have the whole of their call to read the message. The
    // client is tested again because `raise` tests it only for itself, and the flag is a member of
    // the client.
    if (instance && instance->AutomaticallyDisposeReceivedMessages) message->Dispose();
}

void Callback_OnLog(Text line) { raise(&SocialSDK::OnLog, copied(line)); }

}  // namespace

Ref<SocialSDK> SocialSDK::Instance() { return instance; }

void SocialSDK::onCreate() {
    // A second client destroys its own object and leaves `instance` pointing at the first.
    if (instance) return destroy(Ref(object()));
    instance = this;
}

void SocialSDK::onDestroy() {
    // A client that is not the live one must leave here, or it would clean up the library that the
    // live one is still using.
    if (instance.get() != this) return Debug::LogWarning("Destroying SocialSDK which is no the current instance.");
    // The reference is cleared only after the clean-up, so whatever the library reports meanwhile
    // still finds its client.
    cleanUpLibrary();
    instance = nullptr;
}

void SocialSDK::Initialize(ESCLogLevel level, bool DontDestroyOnLoad) {
    // Nothing sets the flag back, so one component can be initialized once. A second call logs the
    // error and changes nothing.
    if (IsInitialized) {
        return Debug::LogError(
            "Trying to initialize SocialSDK twice. If you need to reinitialize destroy the old instance and create a "
            "new one.");
    }
    if (DontDestroyOnLoad) object().keepAcrossScenes();

    // Has to precede the other native calls. `GetServerTime` may have run it already, so it must
    // tolerate being called repeatedly.
    prepareLibrary();
    NativeLogFunctions::SetLogDelegate(static_cast<int32_t>(level), Callback_OnLog);
    // `LogLevel()` answers from this copy and does not ask the library.
    CurrentLogLevel = level;
    NativeFriendsFunctions::RegisterFriendBecameOnline(kListenerLabel, Callback_OnFriendBecameOnline);
    NativeFriendsFunctions::RegisterFriendBecameOffline(kListenerLabel, Callback_OnFriendBecameOffline);
    NativeFriendsFunctions::RegisterFriendStateModified(kListenerLabel, Callback_OnFriendStateModifiedComplete);
    NativeMessageFunctions::RegisterGetMessagesListener(kListenerLabel, Callback_OnReceivedMessage);
    // A desktop has no activity.
    NativeCoreFunctions::SetJavaActivity(nullptr);
    // Set last, so that the first pump finds the log delegate and all the listeners in place.
    IsInitialized = true;
}

void SocialSDK::Setup(const SDKSettingsData& settings) {
    appId = settings.AppId();
    NativeCoreFunctions::Setup(settings, Callback_OnConnectionChanged, Callback_OnSocialEvent);
    NativeCoreFunctions::SetCriticalErrorsDelegates(Callback_OnErrorVersionTooOld, Callback_OnErrorMaintenanceMode,
                                                    Callback_OnCheckInFromAnotherDevice, Callback_OnErrorPlayerBanned);
}

bool SocialSDK::ChangeSDKSettings(const SDKSettingsData& settings) {
    appId = settings.AppId();
    return NativeCoreFunctions::ChangeSDKSettings(settings);
}

void SocialSDK::attach(std::unique_ptr<IKvelService> service) {
    // The vector owns the service through its pointer, so the object stays where it is when the
    // vector grows, and the references handed out still point at it.
    const Ref<IKvelService> attached = *services.emplace_back(std::move(service));
    // Runs before the service is entered below, so during its own `Initialize` the client does not
    // yet return it from `ConnectionService()` or `LoginService()`.
    attached->Initialize(*this);

    // The service is tested for each interface separately, so one that implements both fills both
    // places.
    if (const auto connection = attached.as<IKvelConnectionService>()) {
        if (connectionService) {
            Debug::LogError("Adding connection service but there is already a connection service registered.");
        }
        // The newcomer takes over even after the error. The earlier service stays in `services`
        // and lives on, but is no longer the one returned.
        connectionService = connection;
    }
    if (const auto login = attached.as<IKvelLoginService>()) {
        if (loginService) Debug::LogError("Adding login service but there is already a login service registered.");
        loginService = login;
    }
}

void SocialSDK::onUpdate() {
    if (!IsInitialized) return;
    // Unscaled time keeps the library's timers at real speed when the game is slowed or paused.
    NativeCoreFunctions::Tick(Time::unscaledDelta());
    NativeLogFunctions::CheckLogs();

    const auto connectivity = InternetConnectionManager::Instance();
    // Without a connectivity manager the network counts as reachable, so no loss is reported.
    const bool reachable = !connectivity || connectivity->getInternetReachability();
    // Only the change from reachable to unreachable is reported: for the frames yes, yes, no, no
    // the call is made once, on the third. `NetWasReachable` starts as false, so a start without a
    // network reports nothing.
    if (!reachable && NetWasReachable) NativeCoreFunctions::OnInternetConnectionLost();
    NetWasReachable = reachable;
}

void SocialSDK::onAppPause(bool isPaused) {
    if (isPaused) {
        NativeCoreFunctions::OnApplicationWillEnterBackground();
    } else {
        NativeCoreFunctions::OnApplicationResume();
    }
}

std::shared_ptr<RedisCommandInvokeAsk> SocialSDK::RedisCommandInvoke(int RedisID, std::string Command, std::string Key,
                                                                     std::vector<std::string> Arguments) {
    // The manager gets the ask before it starts. Completions come from the pump, so the caller can
    // still add its `OnFinished` handler to the ask that is returned.
    const auto ask = Instance()->Asks().AddAsk(
        std::make_shared<RedisCommandInvokeAsk>(RedisID, std::move(Command), std::move(Key), std::move(Arguments)));
    ask->StartExecution();
    return ask;
}

bool SocialSDK::IsAnyConnectingState(EConnectionState state) {
    using enum EConnectionState;
    // Relies on the order of the enumerators: a state added between `Connecting` and
    // `Reconnecting` counts as connecting unless it is excluded by name, as the wait for a manual
    // reconnect is.
    return state >= Connecting && state <= Reconnecting && state != WaitingForManualReconnect;
}

uint64_t SocialSDK::GetServerTime(bool EnsureTimeIsActual) {
    // The game clock asks before there is a client, and must get this run's clock then too.
    prepareLibrary();
    return NativeTimeFunctions::GetServerTime(EnsureTimeIsActual);
}

void SocialSDK::SetLogLevel(ESCLogLevel level) {
    NativeLogFunctions::ChangeLogLevel(static_cast<int32_t>(level));
    // Must change together with the library's level, because `KVELManager` reads this copy to
    // decide which client lines go to the game's log.
    CurrentLogLevel = level;
}

bool SocialSDK::IsTimeActual() { return NativeTimeFunctions::IsTimeActual(); }
uint64_t SocialSDK::GetLocalTime() const { return NativeTimeFunctions::GetLocalTime(); }
bool SocialSDK::IsSDKSetup() const { return NativeCoreFunctions::IsSDKSetup(); }
std::string SocialSDK::SDKVersion() const { return orEmpty(NativeCoreFunctions::GetSDKVersion()); }
void SocialSDK::ClearPendingAsks() { NativeCoreFunctions::ClearPendingAsks(); }
void SocialSDK::ClearListeners() { NativeCoreFunctions::ClearListeners(); }

void SocialSDK::KvelStart(bool CheckInAfterConnection) { NativeCoreFunctions::Start(CheckInAfterConnection); }
void SocialSDK::KvelStop() { NativeCoreFunctions::Stop(); }
void SocialSDK::ManuallyReconnect() { NativeCoreFunctions::ManuallyReconnect(); }
void SocialSDK::ResetCriticalErrorState() { NativeCoreFunctions::ResetCriticalErrorState(); }
bool SocialSDK::HasCriticalError() const { return NativeCoreFunctions::GetHasCriticalError(); }
float SocialSDK::TimeToNextReconnect() const { return NativeCoreFunctions::GetTimeToNextReconnect(); }
float SocialSDK::CurrentConnectingTime() const { return NativeCoreFunctions::GetCurrentConnectingTime(); }
float SocialSDK::GlobalTimeLockLeft() const { return NativeCoreFunctions::GetGlobalTimeLockLeft(); }
int SocialSDK::QuickReconnectionsLeft() const { return NativeCoreFunctions::GetQuickReconnectionsLeft(); }

EConnectionState SocialSDK::ConnectionState() const {
    // Asked of the library on each call and not remembered from the last event. `IsCheckedIn()`
    // rests on this answer.
    return static_cast<EConnectionState>(NativeCoreFunctions::GetCurrentConnectionState());
}

EErrorType SocialSDK::CurrentCriticalError() const {
    return static_cast<EErrorType>(NativeCoreFunctions::GetCurrentCriticalError());
}

void SocialSDK::CheckIn(const std::string& WithUserName) { NativeCheckInFunctions::CheckIn(WithUserName); }

void SocialSDK::CheckInWithNetwork(uint8_t NetworkTypeForCheckin, const std::string& NetworkIdForCheckin,
                                   const std::string& WithUserName) {
    NativeCheckInFunctions::CheckInWithNetwork(NetworkTypeForCheckin, NetworkIdForCheckin, WithUserName);
}

void SocialSDK::SetupAutoCheckIn(uint8_t NetworkTypeForCheckin, const std::string& NetworkIdForCheckin) {
    NativeCheckInFunctions::SetupAutoCheckIn(NetworkTypeForCheckin, NetworkIdForCheckin);
}

void SocialSDK::DisableAutoCheckIn() { NativeCheckInFunctions::DisableAutoCheckIn(); }
void SocialSDK::CheckOut() { NativeCheckInFunctions::CheckOut(); }
int SocialSDK::DeviceID() const { return NativeCoreFunctions::GetDeviceId(); }
int SocialSDK::AccountID() const { return NativeCoreFunctions::GetAccountId(); }
std::string SocialSDK::UserName() const { return orEmpty(NativeCoreFunctions::GetUserName()); }
std::string SocialSDK::CountryCode() const { return orEmpty(NativeCoreFunctions::GetCountryCode()); }
std::string SocialSDK::LanguageCode() const { return orEmpty(NativeCoreFunctions::GetLanguageCode()); }
std::string SocialSDK::GetCustomDataString() const { return orEmpty(NativePlayerProfileFunctions::GetCustomData()); }

DataArray<SCNetworkData> SocialSDK::GetNetworks() const {
    // Each call fetches the list anew and wraps the handle that comes back, so keep one result
    // when several passes over it must agree.
    return DataArray<SCNetworkData>(NativeCheckInFunctions::GetNetworks());
}

}  // namespace corvane
