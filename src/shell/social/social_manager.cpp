/*
 * Keeps one instance that starts the accounts in a fixed order: the game service is activated
 * before a sign-in is tried, and the social network is initialized before its login is checked.
 */
#include "shell/social/social_manager.h"

#include "engine/scene/describe.h"
#include "shell/social/social_network_manager.h"
#include "state/game_data.h"

namespace corvane {

void SocialManager::describe(Type<SocialManager>& type) { DESCRIBE_FIELDS(type, campaignLeaderboardId); }

// The first instance claims the place, and a later one destroys itself without claiming it.
void SocialManager::onCreate() {
    const bool created = static_cast<bool>(Instance());
    if (created) return destroy(Ref<Component>(this));
    claimInstance();
}

void SocialManager::Init() {
    InitGameServices();
    if (!GameData::Instance()->GetDoNotAutomaticallyAuthGameServices()) LogInGameServices();
    InitSocialNetwork();
    CheckSocialNetworkAutoLogin();
}

void SocialManager::InitSocialNetwork() { SocialNetworkManager::InitSocialNetworkManager(); }

void SocialManager::CheckSocialNetworkAutoLogin() { SocialNetworkManager::CheckAutoLogin(); }

}  // namespace corvane
