/*
 * Records attempts at planets by polling the session, and can give the record as a table. Calling
 * open sets the limit and drops earlier attempts; watch then compares the session with the last
 * entry to notice a new attempt, a win or a loss, and begin and end fill that entry in. Earlier
 * entries are not changed again. A loss beyond the limit ends in an exception that carries the
 * table so far.
 */
#include "app/script/campaign_ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "campaign/model/galaxy_campaign.h"
#include "engine/core/time.h"
#include "level/session/level_controller.h"
#include "state/game_data.h"
#include "state/session_data.h"

namespace corvane {

void CampaignLedger::open(int allowedRetries) {
    retriesAllowed = allowedRetries;
    attempts.clear();
    failuresSeen = 0;
}

void CampaignLedger::watch() {
    const Ref<GameData> hub = GameData::Instance();
    if (!hub || hub->isLiveEventSession() || !LevelController::Instance()) return;
    const SessionData& session = hub->sessionData();
    // The session is stamped as the hero lands, and again at each retry.
    if (session.startTimestamp < 0) return;
    // Either difference is enough: a retry keeps the planet but has a new stamp. Planets count
    // from 1, so activeLevel 0 is planet 1. An attempt replaced before it ended stays in the list
    // as not over.
    const bool isNew = attempts.empty() || attempts.back().startTime != session.startTimestamp ||
                       attempts.back().planet != session.activeLevel + 1;
    if (isNew) begin();

    // A session that still shows the same result on later calls must not close the attempt twice.
    if (attempts.back().isOver) return;
    if (session.levelReturnState == LevelEndState::STATE_SUCCESS) {
        end(true);
    } else if (session.failureCountInCurrentMission > failuresSeen) {
        end(false);
    }
}

void CampaignLedger::begin() {
    const GameData& hub = *GameData::Instance();
    const SessionData& session = hub.sessionData();
    Attempt& attempt = attempts.emplace_back();
    attempt.planet = session.activeLevel + 1;
    attempt.chapter = hub.getCampaign()->GetMissionChapterNumber(attempt.planet);
    attempt.startTime = session.startTimestamp;
    attempt.startWall = std::chrono::steady_clock::now();
    // Read at the start, so the row shows what the hero began with.
    attempt.heroLevel = hub.getPlayerLevel();
    attempt.healthFactor = hub.getHealthDifficultyMultiplier();
    attempt.damageFactor = hub.getDamageDifficultyMultiplier();
    failuresSeen = 0;
}

void CampaignLedger::end(bool isWon) {
    Attempt& attempt = attempts.back();
    attempt.isOver = true;
    attempt.isWon = isWon;
    attempt.gameSeconds = Time::now() - attempt.startTime;
    attempt.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - attempt.startWall).count();
    failuresSeen = GameData::Instance()->sessionData().failureCountInCurrentMission;
    // The entry is already marked, so losses counts it too: with 2 retries allowed, the third loss
    // throws.
    if (!isWon && losses(attempt.planet) > retriesAllowed) {
        throw std::runtime_error(fmt::format("planet {} was lost {} times, and {} retries are allowed:\n{}",
                                             attempt.planet, losses(attempt.planet), retriesAllowed, table()));
    }
}

int CampaignLedger::losses(int planet) const {
    return static_cast<int>(std::ranges::count_if(attempts, [planet](const Attempt& attempt) {
        return attempt.planet == planet && attempt.isOver && !attempt.isWon;
    }));
}

std::string CampaignLedger::table() const {
    std::string text = "planet chapter  result      retries  game time  wall time  hero level  health x  damage x\n";
    int retries = 0;
    int wins = 0;
    float gameSeconds = 0;
    double wallSeconds = 0;
    for (const Attempt& attempt : attempts) {
        gameSeconds += attempt.gameSeconds;
        wallSeconds += attempt.wallSeconds;
        // A lost attempt gets no row in this loop, but its times are in the totals and it counts
        // as a retry in the winning row.
        if (!attempt.isWon) {
            retries += attempt.isOver ? 1 : 0;
            continue;
        }
        ++wins;
        const int lost = losses(attempt.planet);
        text += fmt::format("{:>6} {:>7}  {:<10} {:>8}  {:>8.0f} s  {:>7.1f} s  {:>10}  {:>8.2f}  {:>8.2f}\n",
                            attempt.planet, attempt.chapter, "won", lost, attempt.gameSeconds, attempt.wallSeconds,
                            attempt.heroLevel, attempt.healthFactor, attempt.damageFactor);
    }
    // A record that does not end in a win shows its last attempt here, since the loop gave it no
    // row.
    if (!attempts.empty() && !attempts.back().isWon) {
        const Attempt& last = attempts.back();
        text += fmt::format("{:>6} {:>7}  {:<10} {:>8}\n", last.planet, last.chapter,
                            last.isOver ? "lost" : "unfinished", losses(last.planet));
    }
    return text + fmt::format("{} planets won, {} retries, {:.0f} s of play in {:.0f} s\n", wins, retries, gameSeconds,
                              wallSeconds);
}

}  // namespace corvane
