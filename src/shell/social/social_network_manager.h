#pragma once

#include "engine/core/event.h"

namespace corvane {

struct SocialResult;

/// The player's login to the social network, whose id the backend uses to find the stored profile.
class SocialNetworkManager {
public:
    static bool IsLoggedIn();
    static bool IsInitialized();

    static void InitSocialNetworkManager();
    /// Renews the session of a linked player who is online, and logs anyone else out.
    static void CheckAutoLogin();
    /// Does nothing offline. The profile gets the account's id a little after `IsLoggedIn` turns true.
    static void Login();
    static void Logout();
    /// Fetches the account's id into the profile.
    static void GetProfile();

    /// Raised at most once a run, when the automatic login check at start-up has finished.
    static Event<>& OnSDKInitialized();
    static void RaiseInitializationEvent();

private:
    static void SetInit();
    static void ReadAuthCallback(const SocialResult& result);
    static void RefreshCallback(const SocialResult& result);
    static void GetID(const SocialResult& result);
};

}  // namespace corvane
