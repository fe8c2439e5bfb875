/*
 * Sends tournament requests through a signed-in player and compares the answers with exact ids,
 * positions and scores. A join yields the board key that score submissions need, and the answers
 * about scores are flattened into short texts for comparison. Rival players write to the same
 * backend file, so the order in which they join and score decides board numbers and the ranking of
 * equals. Clock jumps and direct SQL bring about the states that asks alone would not reach
 * quickly: closed rooms, full rooms and tournaments yet to begin.
 */
#include <fmt/format.h>

#include "backend/asks/score_asks.h"
#include "backend/asks/social_asks.h"
#include "backend/backend_test.h"
#include "backend/other_player.h"
#include "engine/core/text.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Every test starts signed in under the name "me", which marks the player's own rows in the texts
// that read returns.
class Tournaments : public BackendTest {
protected:
    Tournaments() {
        launchAndCheckIn();
        manager().ChangeName("me");
    }

    /// The board, or -1.
    int join(int tournament, int league) {
        const auto joined = ask<JoinTournamentAsk>([=](auto& j) { j.TournamentID = tournament, j.LeagueID = league; });
        return joined->Result_Succeded ? joined->Result_Tournament.BoardId() : -1;
    }

    // With a single score in the ask, the success of the whole ask and that of its one score must
    // agree. That is checked here for every caller, refused scores included.
    template <class Kind>
    SCAddScoreData submit(int board, uint32_t score) {
        const auto sent = ask<Kind>([=](Kind& s) { s.BoardKey = board, s.Score = score; });
        SCAddScoreData result = sent->Result_Scores.GetArrayElementCopy(0);
        EXPECT_EQ(sent->Result_Succeded, result.IsOk());
        return result;
    }

    template <class Kind>
    std::vector<int> listed(const std::function<void(Kind&)>& configure = [](Kind&) {}) {
        const auto list = ask<Kind>(configure);
        std::vector<int> ids;
        for (const SCTournamentData& tournament : list->Result_Tournaments) ids.push_back(tournament.Id());
        return ids;
    }

    /// One text for each request, such as "0 bob 900, 1 me 500".
    std::vector<std::string> read(const std::function<void(GetScoresAskDataCollection&)>& request) {
        const auto scores = ask<GetScoresAsk>([&](GetScoresAsk& get) { request(get.RequestCollection); });
        std::vector<std::string> answers;
        for (const SCGetScoresResponse& response : scores->Result_ScoreResponses) {
            std::vector<std::string> rows;
            // Only the first board of a response is read, as each request in these tests names one
            // board. A response without players still adds an empty text, which keeps the answers
            // in step with the requests.
            for (const SCBoardPlayer& entry : response.GetBoardsCopy().GetArrayElementCopy(0).GetPlayerDataCopy()) {
                const SCPlayerData player = scores->Result_PlayersMap.SearchForAccountId(entry.AccountId());
                rows.push_back(
                    fmt::format("{} {} {}", entry.Position(), player.PlayerName().value_or("-"), entry.ScoreValue()));
            }
            // The namespace has to be spelled out: inside the fixture a plain join finds the
            // member above, which takes two numbers.
            answers.push_back(corvane::join(rows, ", "));
        }
        return answers;
    }
};

TEST_F(Tournaments, TheShippedTournamentHasWhatTheEventScheduleReads) {
    const SCTournamentData horde = ask<ListTournamentsAsk>()->Result_Tournaments.GetArrayElementCopy(0);
    EXPECT_EQ(horde.Id(), 1);
    EXPECT_EQ(horde.BoardId(), -1);
    EXPECT_EQ(horde.RoomTimeSpan(), 86400);
    // The clock starts eight hours into a period of 86400 seconds, so sixteen hours of the room
    // remain at that moment.
    EXPECT_EQ(horde.RoomStartTime(), kStartOfClock - 8 * 3600);
    EXPECT_EQ(horde.GetConfigValue("order"), "1");
    EXPECT_EQ(horde.GetConfigValue("eventType"), "HORDE");
    EXPECT_EQ(horde.GetConfigValue("missing"), std::nullopt);
    EXPECT_FALSE(horde.HasConfigKey("missing"));
    ASSERT_EQ(horde.LeaguesCount(), 5);
    EXPECT_EQ(horde.GetLeagueAtIndex(4)->Id, 5);
    EXPECT_TRUE(horde.GetLeagueAtIndex(4)->Configuration.has_value());
    // Indexes start at zero, so index 4 holds league 5 and index 5 is already past the end, which
    // gives an empty result.
    EXPECT_FALSE(horde.GetLeagueAtIndex(5));
}

TEST_F(Tournaments, JoiningGivesOneBoardAPeriodAndOnlyAnOpenBoardTakesScores) {
    EXPECT_EQ(join(1, 9), -1);
    EXPECT_EQ(join(9, 1), -1);
    EXPECT_THAT(listed<GetPlayerTournamentsAsk>(), IsEmpty());
    // The other player opens board 1 in league 2. The board exists and is running, so the refusal
    // below comes from the player not belonging to it.
    OtherPlayer("other", backendFile()).score(1, 2, 1, 10);
    EXPECT_FALSE(submit<SetSingleScoreAsk>(1, 5).IsOk()) << "The board of another league";

    EXPECT_EQ(join(1, 1), 2);
    // Joining again under another league hands back the board already held, and the league asked
    // about further down is still 1.
    EXPECT_EQ(join(1, 3), 2);
    launchAndCheckIn();
    EXPECT_THAT(listed<GetPlayerTournamentsAsk>(), ElementsAre(1));
    EXPECT_EQ(ask<GetTournamentAsk>([](auto& get) { get.TournamentID = 1; })->Result_Tournament.LeagueId(), 1);

    // One whole period later the membership has lapsed and board 2 is closed. Joining then opens
    // board 3 and does not revive the old one.
    WallClock::jump(86400);
    EXPECT_THAT(listed<GetPlayerTournamentsAsk>(), IsEmpty());
    EXPECT_FALSE(submit<SetSingleScoreAsk>(2, 5).IsOk());
    EXPECT_EQ(join(1, 1), 3);
}

TEST_F(Tournaments, AFullRoomMakesWayForANewOne) {
    // With room for one player, the rival fills board 1 and the next to join must be given board
    // 2.
    sql("UPDATE tournaments SET room_size = 1");
    OtherPlayer("other", backendFile()).score(1, 1, 1, 10);
    EXPECT_EQ(join(1, 1), 2);
}

TEST_F(Tournaments, ComingOnesAreListedApartAndCannotBeJoined) {
    // Tournament 2 goes in before 3 but starts later, so an Amount of 1 shows that the list is
    // sorted by start. Tournament 3 gets a league so that joining it can fail only because it has
    // not begun.
    sql("INSERT INTO tournaments (id, name, start_time, end_time, span) VALUES "
        "(2, 'later', 1900000000, 0, 60), (3, 'sooner', 1850000000, 0, 60), (4, 'over', 0, 1700000000, 60);"
        "INSERT INTO leagues (tournament, id, range_limit) VALUES (3, 1, 0)");
    EXPECT_THAT(listed<ListTournamentsAsk>(), ElementsAre(1));
    EXPECT_THAT(listed<ListFutureTournamentsAsk>([](auto& list) { list.Amount = 1; }), ElementsAre(3));
    EXPECT_EQ(join(3, 1), -1);
}

TEST_F(Tournaments, SettingReplacesAndAddingSumsWithoutOverflow) {
    const int board = join(1, 1);
    OtherPlayer("bob", backendFile()).score(1, 1, board, 600);
    const auto describe = [](const SCAddScoreData& s) {
        return fmt::format("{}: {} -> {}{}", s.Value(), s.OldPosition(), s.NewPosition(), s.Updated() ? "" : " same");
    };
    // Bob holds 600. A first score of 500 comes from no position (-1) to 1, adding 200 makes 700
    // and passes him, and a repeated 700 reports no update. Setting 100 then lowers the score,
    // since setting does not keep the best.
    EXPECT_EQ(describe(submit<SetSingleScoreAsk>(board, 500)), "500: -1 -> 1");
    EXPECT_EQ(describe(submit<AddSingleScoreAsk>(board, 200)), "700: 1 -> 0");
    EXPECT_EQ(describe(submit<SetSingleScoreAsk>(board, 700)), "700: 0 -> 0 same");
    EXPECT_EQ(describe(submit<SetSingleScoreAsk>(board, 100)), "100: 0 -> 1");
    // 100 plus the largest 32-bit value stays at 4294967295. Wrapping round would leave 99 and
    // keep the player behind bob.
    EXPECT_EQ(describe(submit<AddSingleScoreAsk>(board, UINT32_MAX)), "4294967295: 1 -> 0");

    // Both scores go to the same board in one ask, so the second result shows whether they were
    // applied in order.
    const auto twice = [&](AddScoresAsk& many) {
        many.Scores = SCAddScoreData::ConstructArray(2);
        for (const int score : {3, 4}) many.Scores.CopyElementToArray(SCAddScoreData::Construct(board, score));
    };
    EXPECT_EQ(ask<SetScoresAsk>(twice)->Result_Scores.GetArrayElementCopy(1).Value(), 4);
    // Setting left 4 on the board; adding 3 gives 7 and adding 4 gives 11.
    EXPECT_EQ(ask<AddScoresAsk>(twice)->Result_Scores.GetArrayElementCopy(1).Value(), 11);
}

TEST_F(Tournaments, AllFiveKindsOfRequestRankBestFirstAndTheEarlierOfEquals) {
    const std::vector<int> board = {join(1, 1)};
    // Bob, me and cy reach 500 in this order, which is the only thing that separates them in the
    // ranking.
    OtherPlayer("bob", backendFile()).score(1, 1, board[0], 500);
    submit<SetSingleScoreAsk>(board[0], 500);
    OtherPlayer("cy", backendFile()).score(1, 1, board[0], 500);
    OtherPlayer("di", backendFile()).score(1, 1, board[0], 900);
    OtherPlayer("ed", backendFile()).score(1, 1, board[0], 100);
    // Accounts 3 and 4 are cy and di, as the answer to the friends request shows. Their rows keep
    // the positions of the full board and are not numbered afresh.
    ask<AddFriendsAsk>([](auto& add) { add.AccountIDs = {3, 4}; });

    const auto answers = read([&](GetScoresAskDataCollection& requests) {
        requests.RequestRange(1, "0", "50", board);
        requests.RequestRange(2, "1", "2", board);
        requests.RequestPlayer(3, board);
        // Positions come back in the order asked for. 17 lies beyond the five players and "x" is
        // no number, so both are left out.
        requests.RequestPositions(4, {"4", "0", "17", "x"}, board);
        requests.RequestFriends(5, board);
        // Scores from 100 to 500 fit four players, but the limit of 2 keeps only bob and me.
        requests.RequestScoresRange(6, 100, 500, 2, board);
        // Bounds that are not plain positions give an empty answer, and so does board 99 below;
        // neither disturbs the other requests of the same ask.
        requests.RequestRange(7, "0; DROP TABLE scores", "-1", board);
        requests.RequestPlayer(8, {99});
    });
    EXPECT_THAT(answers,
                ElementsAre("0 di 900, 1 bob 500, 2 me 500, 3 cy 500, 4 ed 100", "1 bob 500, 2 me 500", "2 me 500",
                            "4 ed 100, 0 di 900", "0 di 900, 3 cy 500", "1 bob 500, 2 me 500", "", ""));
}

}  // namespace
}  // namespace corvane
