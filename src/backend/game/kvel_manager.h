#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/client/default_connection_service.h"
#include "backend/client/default_login_service.h"
#include "backend/game/tournament_end_message.h"
#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace corvane {

class DeleteMessagesAsk;
class GetMessagesAsk;
class GetPackagesAsk;
struct KVELDebugInfo;

/// The game's side of the backend. It starts the client once remote configuration allows it, and gives the rest of the
/// game the server's time, the country, the profile's upload and download, and the server's messages.
class KVELManager : public Component {
public:
    using TournamentEndMessage = corvane::TournamentEndMessage;
    using TournamentCustomConfig = corvane::TournamentCustomConfig;

    static void describe(Type<KVELManager>& type);

    static Ref<KVELManager> Instance();
    /// The client has been made and started in this run. With profile sync off that never happens.
    static bool IsInitialized();
    /// False when remote configuration switches sync off or names no server that can be used, true once the client has
    /// connected, and unset before.
    std::optional<bool> IsProfileSyncFeaturesEnabled() const { return syncEnabled; }
    /// None until the client has been started.
    Ref<DefaultConnectionService> ConnectionService() const { return connectionService; }
    Ref<DefaultLoginService> LoginService() const { return loginService; }
    /// Tries to connect again after about a second, whatever stopped the client.
    void StartReconnect();

    /// Without sync, the device's local time taken as UTC.
    DateTime GetCurrentServerTime() const;
    int64_t GetCurrentServerTimestamp() const;
    bool IsCurrentServerTimeActual() const;

    static bool IsRuntimeCountryCodeAvailable();
    /// Empty without a client.
    static std::string GetRuntimeCountryCode();

    void ChangeName(const std::string& newPlayerName);
    int GetAccountId() const;
    /// None unless the player is logged in to the social network.
    std::optional<std::string> GetFacebookID() const;
    /// Whether the backend account is linked with that social-network id.
    static bool IsFacebookPresent(const std::optional<std::string>& fbUserId);

    void UploadProfileToRemote(const std::string& profileData, Callback<> success, Callback<> fail);
    /// An account that has stored no profile is a success with the empty text; `failAction` means a failed request.
    void DownloadRemoteProfile(Callback<const std::string&> profileDownloadSucces, Callback<> failAction);
    /// Uploads the profile of a player who is logged in, at most once a minute. After a switch to another account it
    /// waits until that account's profile has been downloaded.
    void SyncProfile();

    /// Has the server's messages fetched as soon as the last fetch is a minute old.
    static void RequestGetMessages();
    /// Does nothing outside the main menu, where the grants could not be run.
    void GetMessages();
    void ProcessMessage(const std::string& message);
    void ParseTournamentEndMessage(const std::string& mBody);

    void RegisterDebugInfo(KVELDebugInfo& info);
    void UnregisterDebugInfo() { debugInfo = nullptr; }
    void UpdateDebugInfo();

    /// Has the main menu log the player out of the social network.
    bool ShouldUserLogoutFromFacebook = false;
    /// From a maintenance error until the client connects.
    bool IsKvelInMaintenanceMode = false;

private:
    void onCreate() override;
    void onUpdate() override;
    void onAppPause(bool paused) override;

    Routine initializeWhenConfigured();
    void InitializeSDK();
    Routine reconnect();
    void onConnectionStateChanged(EConnectionState state);
    void onSocialEvent(ESocialEvent event);
    void onClientLog(const std::string& line);
    bool isSyncOn() const { return syncEnabled.value_or(false); }

    void holdSyncIfAccountChanged();
    void onProfileDownloaded(GetPackagesAsk& ask, const Callback<const std::string&>& success, const Callback<>& fail);

    void requestMessagesAfterAbsence();
    void onMessagesFetched(GetMessagesAsk& ask);
    void onMessagesDeleted(const DeleteMessagesAsk& ask, int account);
    /// Takes the message off the record of held messages and runs it, and saves both at once.
    void runHeldMessage(int account, const std::string& id);

    /// Set once the client has been made and started.
    bool isInitialized = false;
    std::string KVELSeverAddress;
    int Port = 0;
    std::optional<bool> syncEnabled;
    Ref<DefaultConnectionService> connectionService;
    Ref<DefaultLoginService> loginService;
    /// In milliseconds of the wall clock, like `lastGetMessages`.
    std::optional<int64_t> lastProfileSentDateTime;

    bool needGetMessages = true;
    /// A fetch may start only while this is below 0.
    float getMessagesAntiFloodCounter = 0;
    std::optional<int64_t> lastGetMessages;

    Ref<KVELDebugInfo> debugInfo;
    /// Lines waiting to be moved into the debug record.
    std::vector<std::string> tempLog;
};

/// A hook for the backend's own log lines, which this game does not keep.
struct KVELLogger {
    static void Log(std::string_view /*message*/) {}
};

}  // namespace corvane
