#pragma once

#include "engine/core/event.h"

namespace corvane {

/// The player's login to the social network, whose id the backend uses to find the stored profile.
class SocialNetworkManager {
public:
    static bool IsLoggedIn();

    /// Raised at most once a run, when the automatic login check at start-up has finished.
    static Event<>& OnSDKInitialized();
    static void RaiseInitializationEvent();
};

}  // namespace corvane
