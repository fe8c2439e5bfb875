#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"

namespace corvane {

struct SocialResult {
    bool cancelled = false;
    /// Empty on success.
    std::string error;
    std::map<std::string, std::string> values;
};

/// The social network's login. A session outlasts the run.
class SocialNetworkService {
public:
    using Answer = Callback<const SocialResult&>;

    static std::unique_ptr<SocialNetworkService> create();
    virtual ~SocialNetworkService() = default;

    virtual void initialize(Callback<> done) = 0;
    virtual bool isInitialized() const = 0;
    /// Tells the network that the game is in use.
    virtual void activateApp() = 0;

    virtual bool isLoggedIn() const = 0;
    virtual void logIn(const std::vector<std::string>& readPermissions, Answer done) = 0;
    /// Throws on failure.
    virtual void logOut() = 0;
    virtual void refreshAccessToken(Answer done) = 0;
    /// Asks about the player, as in "/me?fields=id".
    virtual void get(std::string_view path, Answer done) = 0;
};

}  // namespace corvane
