#pragma once

#include <memory>
#include <string>

#include "backend/client/kvel_services.h"
#include "backend/native/native_types.h"
#include "engine/core/callback.h"

namespace corvane {

class SCMessage;

/// Connects the backend client, and turns its errors into state for the game's popups. It shows nothing itself.
class DefaultConnectionService : public IKvelService, public IKvelConnectionService {
public:
    DefaultConnectionService();

    void Initialize(SocialSDK& SDK) override;
    void Connect(int appId, const std::string& kvelServerAddres, int kvelServerPort) override;
    void Connect(const ConfigurableSDKSettings& Settings) override;
    Ref<SocialSDK> GetSDKInstance() const { return SDKInstance; }

    /// Runs when the account has checked in elsewhere, or another account has taken its network link.
    Callback<> LoginFromAnotherDevice;
    Callback<> IncorrectGameVersion;
    /// The reason's name, text and details, and the account id.
    Callback<const std::string&, const std::string&, const std::string&, int> PlayerBanned;

    /// Set before `Connect`: with an id, the client checks in to the account that holds this link.
    int DefaultNetworkTypeToCheckin = ENetworkType::CarrierID;
    std::string DefaultNetworkIdToCheckin;

    /// The error waiting to be shown, or empty. Whoever shows it clears it.
    std::string ServerErrorMessage;
    /// The waiting error is a planned maintenance with an end time.
    bool ErrorIsMaitananceMessage = false;
    /// Set for the rest of the run once another device has taken over: a lost connection is then no news.
    bool SuspendErrorMessage = false;
    bool KvelPlayerIsBanned = false;
    std::string KvelPlayerBannedReport;

private:
    void onAnotherDevice();
    void onConnectionStateChanged(EConnectionState NewConnectionState);
    void onMessageReceived(const std::shared_ptr<SCMessage>& message);
    void onMaintenance(const std::string& message, int64_t endTime);
    void onBanned(const std::string& name, const std::string& text, const std::string& other, int accountId);

    /// The cipher's key and password. They are passed on, and never shown or logged.
    std::string blowfishIV;
    std::string blowfishPWD;
    Ref<SocialSDK> SDKInstance;
};

}  // namespace corvane
