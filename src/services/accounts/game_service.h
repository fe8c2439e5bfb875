#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/callback.h"

namespace corvane {

enum class GameServiceStatus { Valid = 1, InternalError = -2, NotAuthorized = -3 };

/// The store's account for achievements and leaderboards. What is earned while signed out is kept for later.
class GameService {
public:
    struct Configuration {
        bool debugLog = false;
    };

    static std::unique_ptr<GameService> create();
    virtual ~GameService() = default;

    /// Signing in fails until this has been called.
    virtual void activate(Configuration configuration) = 0;

    virtual bool isAuthenticated() const = 0;
    virtual void authenticate(Callback<bool> done) = 0;
    virtual void signOut() = 0;

    virtual void reportScore(std::string_view leaderboardId, std::int64_t score) = 0;
    virtual void unlockAchievement(std::string_view id, Callback<bool> done) = 0;
    /// `closed` hears `NotAuthorized` when the player signs out inside the screen.
    virtual void showAchievements(Callback<GameServiceStatus> closed) = 0;
};

}  // namespace corvane
