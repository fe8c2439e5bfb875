/*
 * Writes scores to a backend that runs inside the game and checks the ranked rows that are read
 * back. The fixture launches the game, checks in and takes the name "me"; a test then gets a board
 * number from a tournament, writes through set or through the time of a won live event, and reads
 * through rowsOf, which flattens an answer into one string. Answers come by callback, so the
 * helpers run the game until the callback has filled a local optional. Rivals are made with
 * OtherPlayer, which works on the same backend file.
 */
#include <fmt/format.h>

#include "backend/asks/score_asks.h"
#include "backend/backend_test.h"
#include "backend/other_player.h"
#include "engine/core/text.h"
#include "leaderboards/kvel_leaderboard_data.h"
#include "leaderboards/leaderboard_controller.h"
#include "live_events/live_event.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LeaderboardData : public BackendTest {
protected:
    LeaderboardData() {
        launchAndCheckIn();
        manager().ChangeName("me");
    }

    // A refused join gives -1, which a caller can tell from a real board by checking for 0 or
    // more.
    int joinDailyHorde() {
        const auto joined = ask<JoinTournamentAsk>([](auto& j) { j.TournamentID = 1, j.LeagueID = 1; });
        return joined->Result_Succeded ? joined->Result_Tournament.BoardId() : -1;
    }

    bool set(int board, int score) {
        // Stays empty until the answer comes, so that a refusal (false) and no answer at all can
        // be told apart. No answer fails the expectation below and then counts as refused.
        std::optional<bool> accepted;
        boards.SetScore(board, score, Callback<AddScoresAskBase&>::unowned([&](AddScoresAskBase& done) {
                            accepted = done.Result_Succeded;
                        }));
        EXPECT_TRUE(runUntil([&] { return accepted.has_value(); }));
        return accepted.value_or(false);
    }

    /// The rows of the answer, such as "0 bob 900, 1 me 500".
    std::string rowsOf(const std::function<void(KVELLeaderboardData::ScoresResponse)>& request) {
        // An answer without rows becomes an empty string, while a missing answer becomes "no
        // answer", so an expectation of "" still proves that the callback ran.
        std::optional<std::string> rows;
        request(KVELLeaderboardData::ScoresResponse::unowned([&](GetScoresAsk& done) {
            std::vector<std::string> found;
            for (const SCGetScoresResponse& response : done.Result_ScoreResponses) {
                // The reads in these tests name one board each, so only element 0 of the boards is
                // looked at.
                for (const SCBoardPlayer& entry : response.GetBoardsCopy().GetArrayElementCopy(0).GetPlayerDataCopy()) {
                    // A row carries just the account id. The name comes from the map of players in
                    // the same answer, and a player without one is written as "-".
                    const SCPlayerData player = done.Result_PlayersMap.SearchForAccountId(entry.AccountId());
                    found.push_back(fmt::format("{} {} {}", entry.Position(), player.PlayerName().value_or("-"),
                                                entry.ScoreValue()));
                }
            }
            rows = corvane::join(found, ", ");
        }));
        EXPECT_TRUE(runUntil([&] { return rows.has_value(); }));
        return rows.value_or("no answer");
    }

    /// The ids that the responses of the answer carry back from their requests.
    std::vector<uint32_t> responseIdsOf(const std::function<void(KVELLeaderboardData::ScoresResponse)>& request) {
        std::optional<std::vector<uint32_t>> ids;
        request(KVELLeaderboardData::ScoresResponse::unowned([&](GetScoresAsk& done) {
            // Makes the list before the loop, so that an answer without responses still ends the
            // wait.
            ids.emplace();
            for (const SCGetScoresResponse& response : done.Result_ScoreResponses) ids->push_back(response.Id());
        }));
        EXPECT_TRUE(runUntil([&] { return ids.has_value(); }));
        return ids.value_or(std::vector<uint32_t>{});
    }

    /// A row as `rowsOf` writes it, for a match won in that time.
    static std::string rowOf(int place, std::string_view name, int seconds) {
        // Uses the game's own conversion, so the expected rows stay right if the formula behind it
        // changes.
        return fmt::format("{} {} {}", place, name, LeaderboardController::scoreOfTime(seconds));
    }

    KVELLeaderboardData boards;
};

TEST_F(LeaderboardData, AScoreThatIsSetIsReadBackAsThePlayersRowAndWithinARange) {
    const int board = joinDailyHorde();
    ASSERT_GE(board, 0);
    // Bob's 900 beats the 500 set below, so he takes place 0 and "me" place 1: places count from
    // 0, with the highest score first.
    OtherPlayer("bob", backendFile()).score(1, 1, board, 900);

    EXPECT_TRUE(set(board, 500));
    EXPECT_EQ(rowsOf([&](auto answer) { boards.GetPlayerScore(board, answer); }), "1 me 500");
    EXPECT_EQ(rowsOf([&](auto answer) { boards.GetScores(board, 0, 50, answer); }), "0 bob 900, 1 me 500");
    // The range starts at 1 and so leaves out bob. The row keeps its place on the whole board and
    // is not numbered again from 0.
    EXPECT_EQ(rowsOf([&](auto answer) { boards.GetScores(board, 1, 2, answer); }), "1 me 500");
    // A lower score replaces the higher one.
    EXPECT_TRUE(set(board, 200));
    EXPECT_EQ(rowsOf([&](auto answer) { boards.GetPlayerScore(board, answer); }), "1 me 200");
}

TEST_F(LeaderboardData, BothKindsOfReadSendOneRequestWithTheId1) {
    const int board = joinDailyHorde();
    // The ids travel out with the requests and back with the responses, so a list of exactly one 1
    // shows both the number of requests and the id.
    EXPECT_THAT(responseIdsOf([&](auto answer) { boards.GetPlayerScore(board, answer); }), ElementsAre(1));
    EXPECT_THAT(responseIdsOf([&](auto answer) { boards.GetScores(board, 0, 20, answer); }), ElementsAre(1));
}

TEST_F(LeaderboardData, ABoardThatThePlayerHasNotJoinedRefusesTheScoreButStillAnswers) {
    EXPECT_FALSE(set(1000, 0));
    // An empty string means that the callback ran without rows; silence would have given "no
    // answer".
    EXPECT_EQ(rowsOf([&](auto answer) { boards.GetScores(1000, 0, 50, answer); }), "");
}

TEST_F(LeaderboardData, AnEventsTimeGoesToTheBoardOfItsTournamentInThePlayersLeagueAndOnlyAShorterOneReplacesIt) {
    // The league index stored here is 2 and the tournament below reports LeagueId 3: the index
    // counts from 0, the id from 1.
    hub().setTournamentLeagueIndex("HORDE", 0, 2);
    const LiveEvent horde{.eventType = "HORDE", .tournamentId = 1, .eventLevel = 0};
    ASSERT_TRUE(LeaderboardController::SubmitLiveEventTime(horde, 312));
    runSeconds(1);
    const auto joined = ask<GetTournamentAsk>([](auto& get) { get.TournamentID = 1; });
    EXPECT_EQ(joined->Result_Tournament.LeagueId(), 3);
    const int board = joined->Result_Tournament.BoardId();
    const auto ownRow = [&] { return rowsOf([&](auto answer) { boards.GetPlayerScore(board, answer); }); };
    EXPECT_EQ(ownRow(), rowOf(0, "me", 312));

    // 400 s is slower than the stored 312 s, so 312 stays; 250 s is quicker and replaces it. A
    // plain SetScore lets a lower score replace a higher one, so keeping the better time is up to
    // the path of the event.
    for (const auto& [seconds, kept] : {std::pair{400, 312}, {250, 250}}) {
        ASSERT_TRUE(LeaderboardController::SubmitLiveEventTime(horde, seconds));
        runSeconds(1);
        EXPECT_EQ(ownRow(), rowOf(0, "me", kept)) << seconds;
    }
}

TEST_F(LeaderboardData, AQuickerWonMatchRanksAboveASlowerOne) {
    const LiveEvent horde{.eventType = "HORDE", .tournamentId = 1, .eventLevel = 0};
    ASSERT_TRUE(LeaderboardController::SubmitLiveEventTime(horde, 300));
    runSeconds(1);
    // The test itself joins nothing: the submission above has done so, and the board is read from
    // the tournament.
    const int board = ask<GetTournamentAsk>([](auto& get) { get.TournamentID = 1; })->Result_Tournament.BoardId();
    // Each rival is a temporary that is gone at the end of its statement, because both would use
    // the one second library.
    OtherPlayer("bob", backendFile()).score(1, 1, board, LeaderboardController::scoreOfTime(500));
    OtherPlayer("ann", backendFile()).score(1, 1, board, LeaderboardController::scoreOfTime(200));

    EXPECT_EQ(rowsOf([&](auto answer) { boards.GetScores(board, 0, 50, answer); }),
              rowOf(0, "ann", 200) + ", " + rowOf(1, "me", 300) + ", " + rowOf(2, "bob", 500));
    // Times outside the range are clamped: -5 s counts as 0 s, and a very long time gives score 0
    // instead of a negative one.
    EXPECT_EQ(LeaderboardController::scoreOfTime(-5), LeaderboardController::scoreOfTime(0));
    EXPECT_EQ(LeaderboardController::scoreOfTime(100'000'000), 0);
}

TEST_F(LeaderboardData, WithoutAClientNothingIsAskedAndNothingAnswers) {
    launch("phone", R"("ProfileSyncEnabled": "false")");
    // Makes sure that the setting really left the game without a client; otherwise the silence
    // checked below would prove nothing.
    ASSERT_FALSE(SocialSDK::Instance());
    bool answered = false;
    // Without a client the callback is dropped, not called with a failure, so a caller must not
    // wait for it.
    boards.GetPlayerScore(1, KVELLeaderboardData::ScoresResponse::unowned([&](GetScoresAsk&) { answered = true; }));
    boards.SetScore(1, 5, KVELLeaderboardData::ScoreResponse::unowned([&](AddScoresAskBase&) { answered = true; }));
    EXPECT_FALSE(LeaderboardController::SubmitLiveEventTime(LiveEvent{.tournamentId = 1}, 5));
    runSeconds(1);
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace corvane
