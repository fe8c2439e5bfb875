/*
 * Links the account with a social network, deferring the work until the player is checked in.
 * LoginWithFacebook stores the request, and reaching the CheckedIn state runs it through logIn. A
 * conflict is reported to the game, which may call again with the remote or the local profile
 * chosen. Taking the link for the local profile also messages the account that held it, if known,
 * and DefaultConnectionService on the receiving side then checks out.
 */
#include "backend/client/default_login_service.h"

#include "backend/asks/account_asks.h"
#include "backend/asks/social_asks.h"
#include "backend/client/social_sdk.h"
#include "state/game_data.h"

namespace corvane {
namespace {

/// Runs the slot's action, then empties the slot, also when the action filled it anew.
void runOnce(Callback<>& slot) {
    slot();
    slot = {};
}

}  // namespace

void DefaultLoginService::Initialize(SocialSDK& SDK) {
    SDKInstance = SDK;
    SDK.OnSocialEvent.add(this, &DefaultLoginService::onSocialEvent);
    SDK.OnConnectionStateChanged.add(this, &DefaultLoginService::onConnectionStateChanged);
}

void DefaultLoginService::onConnectionStateChanged(EConnectionState state) {
    if (state != EConnectionState::CheckedIn) return;
    GameData::Instance()->SetLastKVELAccountID(SDKInstance->AccountID());
    ExecuteDeferredLogin();
}

void DefaultLoginService::onSocialEvent(ESocialEvent event) {
    if (event == ESocialEvent::CheckInComplete) {
        // Check-ins that were not started for a remote profile pass through here without running a
        // slot. The flag falls after the slot has run, so IsCheckingInToRemoteProfile is still
        // true inside the handler.
        if (isCheckinInProgress) runOnce(LoginSuccessfull);
        isCheckinInProgress = false;
    } else if (event == ESocialEvent::CheckInFailed && isCheckinInProgress) {
        runOnce(LoginErrorOccured);
        isCheckinInProgress = false;
    }
}

void DefaultLoginService::LoginWithFacebook(LoginType type, const std::string& FacebookId) {
    // Has to come first: when it brings a client back, it resets the login type and replaces the
    // deferred action, which would wipe out the request stored below.
    Restart();
    deferredNetworkId = FacebookId;
    deferredNetworkType = ENetworkType::Facebook;
    deferredLoginType = type;
    deferredLogin = {this, &DefaultLoginService::logIn};
    // Otherwise the request stays in the slot until onConnectionStateChanged sees CheckedIn.
    if (SDKInstance->IsCheckedIn()) ExecuteDeferredLogin();
}

void DefaultLoginService::Restart(Callback<> afterAction) {
    const EConnectionState state = SDKInstance->ConnectionState();
    if (state == EConnectionState::Disconnected && SDKInstance->HasCriticalError()) {
        SDKInstance->ResetCriticalErrorState();
        SDKInstance->KvelStart(true);
    } else if (state == EConnectionState::Connected) {
        // Checked out by the takeover message, which is no critical error. Left so, the mission that the takeover
        // paused would stand still behind its popup for good.
        SDKInstance->CheckIn();
    } else {
        // In the other states the waiting login, if there is one, is left untouched.
        return;
    }
    deferredLoginType = LoginType::Initial;
    deferredLogin = std::move(afterAction);
}

void DefaultLoginService::ExecuteDeferredLogin() { runOnce(deferredLogin); }

void DefaultLoginService::logIn() {
    switch (deferredLoginType) {
        case LoginType::Initial:
            // A link of the same type already on this account counts as a conflict, and the
            // library is not asked. No other account is involved, so lastConflictAccountId keeps
            // its value.
            for (const SCNetworkData& network : SDKInstance->GetNetworks()) {
                if (network.NetworkType() == deferredNetworkType) return runOnce(ConflictOccured);
            }
            return addNetwork(false, &DefaultLoginService::onNetworkAdded);
        case LoginType::ContinueWithRemoteProfile:
            isCheckinInProgress = true;
            return SDKInstance->CheckInWithNetwork(static_cast<uint8_t>(deferredNetworkType), deferredNetworkId);
        case LoginType::ContinueWithLocalProfile: return addNetwork(true, &DefaultLoginService::onNetworkTaken);
    }
}

// Without force, a link held elsewhere comes back as FailedConflict. With it, both force flags are
// set, for the player who keeps the local profile.
void DefaultLoginService::addNetwork(bool force, void (DefaultLoginService::*finished)(AddNetworkAsk&)) {
    const auto configure = [&](AddNetworkAsk& ask) {
        ask.NetworkType = static_cast<uint8_t>(deferredNetworkType);
        ask.NetworkID = deferredNetworkId;
        ask.ForceAdd = ask.ForceReplace = force;
    };
    SocialSDK::RunAsk<AddNetworkAsk>(configure, {this, finished});
}

void DefaultLoginService::onNetworkAdded(AddNetworkAsk& ask) {
    if (ask.Result_Succeded) return;
    if (ask.Result_CalledDelegateType != AddNetworkAsk::CalledDelegateType::FailedConflict) {
        return runOnce(LoginErrorOccured);
    }
    // Stored before the slot runs, because the handler may start the follow-up login at once. If
    // account 42 holds the link, 42 is kept here, and a later ContinueWithLocalProfile login sends
    // the takeover message to 42.
    lastConflictAccountId = ask.Result_ConflictedPlayer.AccountId();
    runOnce(ConflictOccured);
}

void DefaultLoginService::onNetworkTaken(AddNetworkAsk& ask) {
    if (!ask.Result_Succeded) return runOnce(LoginErrorOccured);
    // The id is 0 when no other account was reported, and then there is nobody to tell.
    if (lastConflictAccountId != 0) sendTakeoverMessage();
    runOnce(LoginSuccessfull);
}

void DefaultLoginService::sendTakeoverMessage() {
    const auto configure = [&](SendMessagesToMany& ask) {
        ask.AccountIDs = {static_cast<int>(lastConflictAccountId)};
        // Must not be durable, because the receiving onMessageReceived ignores durable messages.
        ask.AddMesage("Internal", native::kTakeoverMessageBody, false);
    };
    // Forgets the account once the ask has finished, whether or not it succeeded, so a later login
    // does not message it again.
    SocialSDK::RunAsk<SendMessagesToMany>(configure, {this, [this] { lastConflictAccountId = 0; }});
}

}  // namespace corvane
