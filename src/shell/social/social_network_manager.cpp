#include "shell/social/social_network_manager.h"

#include "engine/core/run_state.h"
#include "state/game_data.h"

namespace corvane {
namespace {

struct StartUp {
    Event<> OnSDKInitialized;
    bool sdkInitializedEventRaised = false;
};

}  // namespace

// TODO(shell): ask the account service, and add its start-up, the automatic login check, Login and Logout.
bool SocialNetworkManager::IsLoggedIn() { return !GameData::Instance()->GetPlayerSocialNetworkID().empty(); }

Event<>& SocialNetworkManager::OnSDKInitialized() { return runState<StartUp>().OnSDKInitialized; }

void SocialNetworkManager::RaiseInitializationEvent() {
    if (!std::exchange(runState<StartUp>().sdkInitializedEventRaised, true)) OnSDKInitialized()();
}

}  // namespace corvane
