// The backend manager: start-up, the connection, time and identity. The profile's sync is in kvel_profile_sync.cpp and
// the server's messages are in kvel_server_messages.cpp.

#include "backend/game/kvel_manager.h"

#include "backend/asks/account_asks.h"
#include "backend/client/social_sdk.h"
#include "backend/game/kvel_debug_info.h"
#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "services/device/device_service.h"
#include "services/services.h"
#include "shell/crash_reports/crash_report_helper.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shell/social/social_network_manager.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

constexpr int SpaceCorvaneAppID = 8;
constexpr auto KVELEnvironmentType = "PRODUCTION";
constexpr auto kRemoteResource = "KVEL";
constexpr auto kClientTemplate = "Prefabs/Managers/SocialSDK";
constexpr float kShortestReconnectDelay = 0.5f;
constexpr float kLongestReconnectDelay = 1.5f;
// Serves twice: as the level the client starts with, and as the level at which `onClientLog`
// passes lines on.
constexpr ESCLogLevel kLoggedClientLines = ESCLogLevel::File;

Ref<KVELManager> instance;

void setBackendName(const std::string& name) {
    // Capturing by reference is enough, because `RunAsk` calls the lambda before it returns.
    // `RunAsk` uses the client without testing for it, so callers must know that there is one.
    SocialSDK::RunAsk<SetNameAsk>([&](SetNameAsk& ask) { ask.NewName = name; });
}

}  // namespace

void KVELManager::describe(Type<KVELManager>& type) {
    DESCRIBE_STATE(type, syncEnabled, IsKvelInMaintenanceMode, needGetMessages);
}

Ref<KVELManager> KVELManager::Instance() { return instance; }
bool KVELManager::IsInitialized() { return instance && instance->isInitialized; }

void KVELManager::onCreate() {
    // A duplicate leaves before it subscribes below, so it cannot begin a start-up of its own.
    if (instance) return destroy(Ref(object()));
    instance = this;
    object().keepAcrossScenes();
    // The start-up waits for the social network because `InitializeSDK` asks whether the player is
    // logged in there.
    SocialNetworkManager::OnSDKInitialized().add(this, [this] { start(initializeWhenConfigured()); });
}

// Each step of the start-up shows in the developer window's record.
Routine KVELManager::initializeWhenConfigured() {
    UpdateDebugInfo();
    while (!RemoteConfigManager::isInitializedAndDownloadedResources()) co_await WaitUtils::Realtime::WaitFor50Ms;
    UpdateDebugInfo();

    if (!RemoteConfigManager::GetResourceAttribute(kRemoteResource, "ProfileSyncEnabled", false)) {
        // A missing attribute counts as false too. Storing false, where unset would mean
        // undecided, tells the rest of the game that the answer is final.
        syncEnabled = false;
        UpdateDebugInfo();
        co_return;
    }
    const std::string address = RemoteConfigManager::GetResourceAttribute(kRemoteResource, "ServerAddress", "");
    const int port = RemoteConfigManager::GetResourceAttribute(kRemoteResource, "ServerPort", 0);
    if (address.empty() || port < 1) {
        // Each value is refused with its default, which names no server. Waiting for one would keep every player on
        // the loading screen, so the game plays on without the backend, as with sync switched off.
        if (address.empty()) RemoteConfigManager::logRemoteRangeError(kRemoteResource, "ServerAddress");
        if (port < 1) RemoteConfigManager::logRemoteRangeError(kRemoteResource, "ServerPort");
        syncEnabled = false;
        UpdateDebugInfo();
        co_return;
    }

    // Both are stored first because `InitializeSDK` connects with them. `syncEnabled` stays unset
    // here and turns true only when the client reports `Connected`.
    KVELSeverAddress = address;
    Port = port;
    UpdateDebugInfo();
    InitializeSDK();
}

void KVELManager::InitializeSDK() {
    // The start-up routine runs again if the social network's event is raised again, and this
    // keeps it from making a second client.
    if (IsInitialized()) return;

    instantiate(loadTemplate(kClientTemplate), object());
    // Relies on the new component's `onCreate` having run inside `instantiate`, since that is what
    // sets the instance.
    const Ref<SocialSDK> sdk = SocialSDK::Instance();
    // The handlers are added before `Initialize` and `Connect`, so the first events already reach
    // them.
    sdk->OnSocialEvent.add(this, &KVELManager::onSocialEvent);
    sdk->OnConnectionStateChanged.add(this, &KVELManager::onConnectionStateChanged);
    // Of the client's own lines only those on its files, which the player may have to mend, go to the game's log.
    sdk->OnLog.add(this, &KVELManager::onClientLog);
    sdk->Initialize(kLoggedClientLines, true);
    connectionService = sdk->AttachService<DefaultConnectionService>();
    loginService = sdk->AttachService<DefaultLoginService>();

    // Has to be done before `Connect`, whose check-in follows by itself. For a player who is not
    // logged in, the service keeps its own defaults.
    if (const auto facebookId = GetFacebookID()) {
        connectionService->DefaultNetworkTypeToCheckin = ENetworkType::Facebook;
        connectionService->DefaultNetworkIdToCheckin = *facebookId;
    }
    connectionService->Connect(SpaceCorvaneAppID, KVELSeverAddress, Port);

    // Means that the client was made and told to connect, not that it is connected.
    isInitialized = true;
    CrashReportHelper::SetKeyValue("KVEL_Initialized", true);
    CrashReportHelper::Log("KVEL Initialized");
    UpdateDebugInfo();
}

void KVELManager::onClientLog(const std::string& line) {
    // While the developer window asks for more, the other lines are its own to show.
    if (SocialSDK::Instance()->LogLevel() == kLoggedClientLines) Debug::LogWarning(line);
}

void KVELManager::onConnectionStateChanged(EConnectionState state) {
    // No other state undoes this, so after a lost connection `syncEnabled` stays true. It tells
    // that sync is in use, not that the server can be reached now.
    if (state == EConnectionState::Connected) {
        syncEnabled = true;
        IsKvelInMaintenanceMode = false;
    }
    if (state == EConnectionState::CheckedIn) holdSyncIfAccountChanged();
    UpdateDebugInfo();
}

void KVELManager::onSocialEvent(ESocialEvent event) {
    if (event == ESocialEvent::CheckInComplete) {
        const std::string name = GameData::Instance()->getPlayerName();
        // The local name is sent only when the account has none, so a check-in never overwrites a
        // name that the backend already holds.
        if (SocialSDK::Instance()->UserName().empty() && !name.empty()) setBackendName(name);
        // Only marks that messages are wanted; no request is sent from here.
        needGetMessages = true;
    }
    // `UpdateDebugInfo` does not fill this field, so it is set before the window's record is
    // refreshed.
    if (debugInfo) debugInfo->LastKVELSocialEvent = enumName(event);
    UpdateDebugInfo();
}

void KVELManager::StartReconnect() { start(reconnect()); }

Routine KVELManager::reconnect() {
    // The random wait of 0.5 to 1.5 seconds spreads out players who lost the server at the same
    // moment.
    co_await realSeconds(Random::range(kShortestReconnectDelay, kLongestReconnectDelay));

    // Looked up after the wait, because the client may have gone in the meantime.
    const Ref<SocialSDK> sdk = SocialSDK::Instance();
    if (!sdk) co_return;
    // A critical error is tested first, whatever the connection state, since it has to be cleared
    // before the start. Otherwise a client that is not `Disconnected` is already running and is
    // only told to reconnect, while a stopped one is started with a check-in.
    if (sdk->HasCriticalError()) {
        sdk->ResetCriticalErrorState();
        sdk->KvelStart(true);
    } else if (sdk->ConnectionState() != EConnectionState::Disconnected) {
        sdk->ManuallyReconnect();
    } else {
        sdk->KvelStart(true);
    }
}

void KVELManager::onAppPause(bool paused) {
    if (!paused) requestMessagesAfterAbsence();
    CrashReportHelper::SetKeyValue("App_In_Background", paused);
    CrashReportHelper::Log(paused ? "User send app to background" : "User brings app to front");
}

DateTime KVELManager::GetCurrentServerTime() const {
    return DateTime::fromUnix(isSyncOn() ? static_cast<int64_t>(SocialSDK::GetServerTime(false))
                                         : GetCurrentServerTimestamp());
}

int64_t KVELManager::GetCurrentServerTimestamp() const {
    // The offset is added so that the result reads as local time when shown as UTC: at 12:00 UTC,
    // two hours ahead, it reads 14:00. It is therefore no true Unix time without sync.
    return isSyncOn() ? static_cast<int64_t>(SocialSDK::GetServerTime(true))
                      : WallClock::now() + WallClock::utcOffset();
}

bool KVELManager::IsCurrentServerTimeActual() const { return SocialSDK::Instance() && SocialSDK::IsTimeActual(); }

bool KVELManager::IsRuntimeCountryCodeAvailable() {
    const Ref<SocialSDK> sdk = SocialSDK::Instance();
    // Being connected is enough, with no account checked in. During a reconnect this is false,
    // even if the client still has a country code.
    return sdk && (sdk->ConnectionState() == EConnectionState::Connected || sdk->IsCheckedIn());
}

std::string KVELManager::GetRuntimeCountryCode() {
    const Ref<SocialSDK> sdk = SocialSDK::Instance();
    return sdk ? sdk->CountryCode() : "";
}

void KVELManager::ChangeName(const std::string& newPlayerName) {
    // Sync is tested first, so a game that runs without the backend never reaches for the client.
    // An unchanged name sends no request.
    if (isSyncOn() && SocialSDK::Instance()->UserName() != newPlayerName) setBackendName(newPlayerName);
}

// Comes from the game data and not from the client, so it can be answered without a connection.
int KVELManager::GetAccountId() const { return GameData::Instance()->GetLastValidKVELAccountID(); }

std::optional<std::string> KVELManager::GetFacebookID() const {
    if (!SocialNetworkManager::IsLoggedIn()) return std::nullopt;
    return GameData::Instance()->GetPlayerSocialNetworkID();
}

bool KVELManager::IsFacebookPresent(const std::optional<std::string>& fbUserId) {
    if (instance) instance->UpdateDebugInfo();
    const Ref<SocialSDK> sdk = SocialSDK::Instance();
    // False can also mean that it is not known: without a client, or before check-in when the list
    // of networks is empty, no link is found.
    if (!sdk || !fbUserId) return false;
    for (const SCNetworkData& network : sdk->GetNetworks()) {
        if (network.NetworkType() == ENetworkType::Facebook && network.NetworkId() == *fbUserId) return true;
    }
    return false;
}

void KVELManager::RegisterDebugInfo(KVELDebugInfo& info) { debugInfo = info; }

void KVELManager::UpdateDebugInfo() {
    if (!debugInfo) return;
    KVELDebugInfo& info = *debugInfo;

    // Without a client these three fields keep what they last held, while those below are
    // refreshed regardless.
    if (const Ref<SocialSDK> sdk = SocialSDK::Instance()) {
        info.AccountID = sdk->AccountID();
        info.DeviceID = std::to_string(sdk->DeviceID());
        info.KVELConnectionState = enumName(sdk->ConnectionState());
    }
    info.ServerTime = GetCurrentServerTime();
    info.EnvironmentType = KVELEnvironmentType;
    info.ServerAddress = KVELSeverAddress;
    info.ServerPort = Port;
    info.UDID = service<DeviceService>().uniqueIdentifier();

    // The exchange empties `tempLog` at once, so each line is moved only one time. With a maximum
    // of 3, a fourth line pushes out the oldest; a maximum of 0 or less keeps none.
    for (std::string& line : std::exchange(tempLog, {})) {
        info.KVELLog.push_back(std::move(line));
        while (std::ssize(info.KVELLog) > std::max(info.MaxLogMessageCount, 0)) info.KVELLog.pop_front();
    }
}

}  // namespace corvane
