#pragma once

#include <string>

#include "backend/client/kvel_services.h"
#include "backend/native/native_types.h"
#include "engine/core/callback.h"

namespace corvane {

class AddNetworkAsk;

/// Links the backend account with the player's social network, and brings a stopped client back.
class DefaultLoginService : public IKvelService, public IKvelLoginService {
public:
    void Initialize(SocialSDK& SDK) override;

    /// Runs now if the player is checked in, and otherwise at the next check-in, replacing any login that waits.
    /// A successful `Initial` login runs none of the three slots.
    void LoginWithFacebook(LoginType type, const std::string& FacebookId) override;

    /// Checks in again after a critical error or a takeover, and then runs `afterAction`. Otherwise it does nothing.
    void Restart(Callback<> afterAction = {});

    /// True from the start of a `ContinueWithRemoteProfile` check-in until its outcome has been reported.
    bool IsCheckingInToRemoteProfile() const { return isCheckinInProgress; }

    // Fill these before a login. Each is emptied when it runs.
    Callback<> ConflictOccured;
    Callback<> LoginErrorOccured;
    Callback<> LoginSuccessfull;

private:
    void onConnectionStateChanged(EConnectionState state);
    void onSocialEvent(ESocialEvent event);

    void ExecuteDeferredLogin();
    void logIn();
    void addNetwork(bool force, void (DefaultLoginService::*finished)(AddNetworkAsk&));
    void onNetworkAdded(AddNetworkAsk& ask);
    void onNetworkTaken(AddNetworkAsk& ask);
    void sendTakeoverMessage();

    /// The other account that held the network link; 0 for none.
    uint32_t lastConflictAccountId = 0;
    bool isCheckinInProgress = false;
    Callback<> deferredLogin;
    int deferredNetworkType = ENetworkType::None;
    std::string deferredNetworkId;
    LoginType deferredLoginType = LoginType::Initial;
    Ref<SocialSDK> SDKInstance;
};

}  // namespace corvane
