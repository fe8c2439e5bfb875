#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace corvane {

/// Watches the campaign's missions while a script plays them, and keeps a line for each attempt: the planet, how it
/// ended, how long it took, the hero's level and how much the difficulty curve has strengthened the enemies. A planet
/// lost more often than the script allows stops the run.
class CampaignLedger : public Tracked {
public:
    void open(int allowedRetries);
    /// Once before every frame.
    void watch();
    /// A line for each planet, and the sums.
    std::string table() const;

private:
    struct Attempt {
        int planet = 0;
        int chapter = 0;
        /// Of the game clock, from the landing.
        float startTime = 0;
        std::chrono::steady_clock::time_point startWall;
        int heroLevel = 0;
        float healthFactor = 1;
        float damageFactor = 1;
        bool isOver = false;
        bool isWon = false;
        float gameSeconds = 0;
        double wallSeconds = 0;
    };

    void begin();
    void end(bool isWon);
    int losses(int planet) const;

    int retriesAllowed = 0;
    std::vector<Attempt> attempts;
    /// The failures that the current attempt has shown so far; a revive would show a second.
    int failuresSeen = 0;
};

}  // namespace corvane
