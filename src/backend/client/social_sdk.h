#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/asks/redis_command_invoke_ask.h"
#include "backend/client/ask.h"
#include "backend/client/kvel_services.h"
#include "backend/native/native_utils.h"
#include "backend/records/message_record.h"
#include "backend/records/player_records.h"
#include "engine/scene/component.h"

namespace corvane {

class SDKSettingsData;

/// The game's face of the backend client library. It pumps the library once a frame, and every event below and every
/// ask's completion is raised from inside that pump. `KVELManager` makes it, and only when profile sync is on.
class SocialSDK : public Component {
public:
    static constexpr auto DLLNAME = "SocialSDKWrapper";

    /// None while there is no client.
    static Ref<SocialSDK> Instance();

    void Initialize(ESCLogLevel level, bool DontDestroyOnLoad);
    void Setup(const SDKSettingsData& settings);
    bool ChangeSDKSettings(const SDKSettingsData& settings);
    bool IsSDKSetup() const;
    std::string SDKVersion() const;

    template <class T>
    Ref<T> AttachService() {
        auto service = std::make_unique<T>();
        const Ref<T> attached = *service;
        attach(std::move(service));
        return attached;
    }
    Ref<IKvelConnectionService> ConnectionService() const { return connectionService; }
    Ref<IKvelLoginService> LoginService() const { return loginService; }

    // The connection. Times are in seconds.
    void KvelStart(bool CheckInAfterConnection);
    void KvelStop();
    void ManuallyReconnect();
    void ResetCriticalErrorState();
    EConnectionState ConnectionState() const;
    static bool IsAnyConnectingState(EConnectionState state);
    bool HasCriticalError() const;
    EErrorType CurrentCriticalError() const;
    float TimeToNextReconnect() const;
    float CurrentConnectingTime() const;
    float GlobalTimeLockLeft() const;
    int QuickReconnectionsLeft() const;

    // The account.
    void CheckIn(const std::string& WithUserName = {});
    /// Switches to the account that holds this network link.
    void CheckInWithNetwork(uint8_t NetworkTypeForCheckin, const std::string& NetworkIdForCheckin,
                            const std::string& WithUserName = {});
    void SetupAutoCheckIn(uint8_t NetworkTypeForCheckin, const std::string& NetworkIdForCheckin);
    void DisableAutoCheckIn();
    void CheckOut();
    bool IsCheckedIn() const { return ConnectionState() == EConnectionState::CheckedIn; }
    int AppID() const { return appId; }
    int DeviceID() const;
    int AccountID() const;
    std::string UserName() const;
    std::string CountryCode() const;
    std::string LanguageCode() const;
    /// Empty unless the player is checked in.
    DataArray<SCNetworkData> GetNetworks() const;
    std::string GetCustomDataString() const;
    template <class T>
    std::optional<T> GetCustomDataObject() const {
        return native::Utils::DeserializeData<T>(GetCustomDataString());
    }

    // Unix seconds. Until the server's time is known, and also without a client, they give the device's.
    static bool IsTimeActual();
    static uint64_t GetServerTime(bool EnsureTimeIsActual);
    uint64_t GetLocalTime() const;

    // Requests.
    AskManager& Asks() { return asks; }
    template <class T>
    std::shared_ptr<T> CreateAsk() {
        return asks.CreateAsk<T>();
    }
    /// Makes a `T`, has `ConfigurationCallback(T&)` set its inputs, and starts it.
    template <class T, class Configure>
    static void RunAsk(Configure ConfigurationCallback, Callback<T&> OnFinishedCallback = {}) {
        const std::shared_ptr<T> ask = Instance()->CreateAsk<T>();
        ConfigurationCallback(*ask);
        ask->OnFinished.add(Ask::AskFinishedHandler::unowned(
            [OnFinishedCallback](Ask& done) { OnFinishedCallback(static_cast<T&>(done)); }));
        ask->StartExecution();
    }
    /// Returns the ask, already started. Throws when there is no client.
    static std::shared_ptr<RedisCommandInvokeAsk> RedisCommandInvoke(int RedisID, std::string Command, std::string Key,
                                                                     std::vector<std::string> Arguments);
    /// The requests that the library has not sent yet fail.
    void ClearPendingAsks();
    /// Silences the friend and message events.
    void ClearListeners();

    ESCLogLevel LogLevel() const { return CurrentLogLevel; }
    void SetLogLevel(ESCLogLevel level);

    Event<EConnectionState> OnConnectionStateChanged;
    Event<ESocialEvent> OnSocialEvent;
    /// The server's message, the end (0 when unknown) and the server's time.
    Event<const std::string&, int64_t, int64_t> OnMaintananceModeError;
    /// The required version.
    Event<const std::string&> OnVersionTooOldError;
    /// The other device's id.
    Event<int> OnCheckInFromAnotherDeviceError;
    /// The reason's name, text and details, and the account id.
    Event<const std::string&, const std::string&, const std::string&, int> OnPlayerBannedError;
    Event<int> OnFriendBecameOnline;
    Event<int> OnFriendBecameOffline;
    Event<int, const std::string&> OnFriendStateModified;
    /// A listener may keep the message, unless `AutomaticallyDisposeReceivedMessages` is set.
    Event<const std::shared_ptr<SCMessage>&> OnMessageReceived;
    Event<const std::string&> OnLog;

    bool AutomaticallyDisposeReceivedMessages = false;

private:
    void onCreate() override;
    void onUpdate() override;
    void onAppPause(bool isPaused) override;
    void onDestroy() override;

    void attach(std::unique_ptr<IKvelService> service);

    AskManager asks;
    std::vector<std::unique_ptr<IKvelService>> services;
    Ref<IKvelConnectionService> connectionService;
    Ref<IKvelLoginService> loginService;
    int appId = 0;
    ESCLogLevel CurrentLogLevel = ESCLogLevel::None;
    bool IsInitialized = false;
    bool NetWasReachable = false;
};

}  // namespace corvane
