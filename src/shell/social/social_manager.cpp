#include "shell/social/social_manager.h"

#include "shell/social/social_network_manager.h"

namespace corvane {

// TODO(shell): start the game service and the social network, whose automatic login check raises this event.
void SocialManager::Init() { SocialNetworkManager::RaiseInitializationEvent(); }

}  // namespace corvane
