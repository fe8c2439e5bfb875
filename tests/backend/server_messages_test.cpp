/*
 * Posts messages to the backend and checks what the game makes of them: coins and other grants,
 * tournament results, or nothing. The game fetches messages, acts on them and then asks for their
 * deletion, and much here is about failures, kills and arrivals between those steps. The helper
 * fetch stops before the deletion is done, and fetchAndDelete runs on through it. Nothing is
 * fetched until attachRunner has been called, so each test posts first or attaches first on
 * purpose.
 */
#include "backend/asks/score_asks.h"
#include "backend/backend_test.h"
#include "backend/other_player.h"
#include "engine/core/text.h"
#include "shell/deep_links/deeplink.h"
#include "state/console_command_manager.h"
#include "support/menu_link_runner.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// A posted message is a title, a space and a JSON body, which is why the title itself holds no
// space.
constexpr auto kFiftyCoins = R"(gift {"op": "add-gold", "prms": {"v": 50}})";
constexpr auto kTournamentEnd = R"(control:tournament-end {"tid": 7, "sv": 950, "bp": 2, "tcfg": {"eventLevel": 3}})";

class ServerMessages : public BackendTest {
protected:
    ServerMessages() {
        launchAndCheckIn();
        // Taken once for each test and not again at a relaunch, so the differences below cover all
        // launches of the test.
        firstCoins = hub().getCoins();
        firstGems = hub().getGems();
    }

    /// As entering the main menu does.
    static void attachRunner() { addMenuLinkRunner(); }

    int coinsGranted() const { return hub().getCoins() - firstCoins; }
    int gemsGranted() const { return hub().getGems() - firstGems; }

    static void post(const std::string& titleAndBody) { operateBackend("message " + titleAndBody); }

    /// Runs one fetch, up to the moment when the deletion has been asked for but not done.
    void fetch() {
        // Depends on timing: this run of frames brings the messages in and sends the request to
        // delete them, and the next run carries it out.
        manager().GetMessages();
        runFrames();
    }

    void fetchAndDelete() {
        fetch();
        runFrames();
    }

    /// Ends the run as a kill does, with nothing saved that was not on the disk already, and starts it again.
    void killAndRelaunch() {
        // The install is copied while the game still runs and put back after the engine has
        // stopped, so whatever an orderly stop writes is thrown away.
        const std::filesystem::path install = folder.path() / "phone";
        const TempFolder killed;
        std::filesystem::copy(install, killed.path(), std::filesystem::copy_options::recursive);
        stopEngine();
        // Emptied first, or files that only the stop has made would remain beside the restored
        // ones.
        std::filesystem::remove_all(install);
        std::filesystem::copy(killed.path(), install, std::filesystem::copy_options::recursive);
        launchAndCheckIn();
        attachRunner();
        runSeconds(1);
    }

private:
    int firstCoins = 0;
    int firstGems = 0;
};

TEST_F(ServerMessages, EachIsActedOnExactlyOnceAlsoAcrossALaunch) {
    post(kFiftyCoins);
    post(R"(gift {"op": "add-diamonds", "prms": {"v": 5}})");
    // The command wins over the operation in the same body: 20 gems come and the 1 coin does not.
    // With the 5 above that makes 25 gems.
    post(R"(link {"cmd": "addgems 20", "op": "add-gold", "prms": {"v": 1}})");
    post(R"(news {"op": "popup", "prms": {"text": "Outside the menu"}})");
    post(R"(news {"op": "unheard of"})");
    runSeconds(1);
    EXPECT_EQ(sql("SELECT count(*) FROM messages"), "5") << "Nothing is fetched while there is no runner";

    attachRunner();
    runSeconds(1);
    // The second launch shows that what was granted is kept and not granted again.
    launchAndCheckIn();
    attachRunner();
    runSeconds(1);
    EXPECT_EQ(coinsGranted(), 50);
    EXPECT_EQ(gemsGranted(), 25);
}

TEST_F(ServerMessages, AGiftThatTakesBackLeavesNothingBelowZeroAlsoAtTheNextLaunch) {
    // Gives the player something to lose: 20 coins and 4 tokens, far less than the messages take
    // away.
    hub().addCoins(20, "Test", false);
    hub().addTokens("ASSAULT_RIFLE", 4);
    // The amount for the gems is the lowest 32-bit integer, which has no positive counterpart in
    // 32 bits, so code that negates it before comparing would overflow.
    post(R"(gift {"cmd": "addcoins -500; addgems -2147483648; addcrystals -7; addtoken assault_rifle -1000; )"
         R"(addxp -100000"})");
    // The coins are already at 0 here, so taking 50 more must leave them there.
    post(R"(gift {"op": "add-gold", "prms": {"v": -50}})");
    post(R"(gift {"op": "add-diamonds", "prms": {"v": -2147483648}})");
    attachRunner();
    fetchAndDelete();
    launchAndCheckIn();
    attachRunner();
    runSeconds(1);

    EXPECT_THAT(takeErrors(), IsEmpty());
    EXPECT_EQ(hub().getCoins(), 0);
    EXPECT_EQ(hub().getGems(), 0);
    EXPECT_EQ(hub().getCrystals(), 0);
    EXPECT_EQ(hub().getTokenCount("ASSAULT_RIFLE"), 0);
    EXPECT_EQ(hub().getPlayerXp(), 0);
    EXPECT_EQ(sql("SELECT count(*) FROM messages"), "0");
}

TEST_F(ServerMessages, FetchesAreAMinuteApartAndAFailedOneIsTriedAgain) {
    post(kFiftyCoins);
    // The first fetch fails, and the next is due 60 s later: after 59 s there is nothing, after 61
    // s the 50 coins are there.
    operateBackend("fail-next");
    attachRunner();
    runSeconds(59);
    EXPECT_TRUE(wasLogged("GetMessages Failed, next try after 60 s"));
    EXPECT_EQ(coinsGranted(), 0);
    runSeconds(2);
    EXPECT_EQ(coinsGranted(), 50);

    // After a success the game does not fetch again by itself, even in 70 s; the resume below
    // makes it do so.
    post(kFiftyCoins);
    runSeconds(70);
    EXPECT_EQ(coinsGranted(), 50) << "Nobody has asked";
    Engine::notifyPause(false);
    runFrames(4);
    EXPECT_EQ(coinsGranted(), 100);

    post(kFiftyCoins);
    // A resume that comes too early is dropped and not put off, so the coins are still missing 70
    // s later.
    Engine::notifyPause(false);
    runSeconds(70);
    EXPECT_EQ(coinsGranted(), 100) << "That resume came within a minute of the last request";
}

TEST_F(ServerMessages, AfterAFailedDeletionNothingCountsTwice) {
    post(kTournamentEnd);
    post(kFiftyCoins);
    attachRunner();
    fetch();
    // Set between the fetch and the deletion, so that the deletion is the request that fails. The
    // next fetch then brings the same messages again, and they must be recognised.
    operateBackend("fail-next");
    runFrames();
    fetchAndDelete();

    EXPECT_EQ(coinsGranted(), 50);
    EXPECT_THAT(hub().GetTournamentEndMessages(),
                ElementsAre(TournamentEndMessage{.tid = 7, .sv = 950, .bp = 2, .tcfg = {.eventLevel = 3}}));
}

TEST_F(ServerMessages, EachIsTakenExactlyOnceWhereverAKillComes) {
    // The server's deletion is done at once inside the game, so a kill can come before it, or after it and before what
    // the messages grant has been saved.
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "killed after the deletion" : "killed before the deletion");
        // Measured anew in each round, since the grants of the first round carry over into the
        // second.
        const int coins = coinsGranted(), gems = gemsGranted();
        const std::size_t ends = hub().GetTournamentEndMessages().size();
        post(kTournamentEnd);
        post(R"(gift {"cmd": "addgems 7"})");
        post(kFiftyCoins);
        attachRunner();
        fetch();
        // With the messages gone from the server, the grants can only come from what the game
        // wrote to the disk during the fetch.
        if (deleted) sql("DELETE FROM messages");
        killAndRelaunch();
        // A further fetch and a second kill must add nothing to what the first relaunch has
        // settled.
        fetchAndDelete();
        killAndRelaunch();

        EXPECT_EQ(coinsGranted() - coins, 50);
        EXPECT_EQ(gemsGranted() - gems, 7);
        EXPECT_EQ(hub().GetTournamentEndMessages().size(), ends + 1);
        EXPECT_EQ(sql("SELECT count(*) FROM messages"), "0");
    }
}

TEST_F(ServerMessages, OneThatArrivesBetweenFetchAndDeletionIsNotLost) {
    post(kFiftyCoins);
    attachRunner();
    fetch();
    // Comes after the fetch, so the deletion must name the messages that were read. If it emptied
    // the table, these 7 coins would be lost and the sum would be 50, not 57.
    post(R"(late {"cmd": "addcoins 7"})");
    runFrames();
    fetchAndDelete();
    EXPECT_EQ(coinsGranted(), 57);
}

TEST_F(ServerMessages, ABodyThatCannotBeReadIsLoggedAndSkipped) {
    // Broken JSON, no JSON at all, and a text where a number is needed: each logs one error, which
    // makes the 3 below. They are deleted all the same, and the good message after them still
    // counts.
    post("control:tournament-end {broken");
    post("gift not JSON");
    post(R"(gift {"op": "add-gold", "prms": {"v": "many"}})");
    post(kFiftyCoins);
    attachRunner();
    fetchAndDelete();

    EXPECT_THAT(takeErrors(), SizeIs(3));
    EXPECT_EQ(coinsGranted(), 50);
    EXPECT_THAT(hub().GetTournamentEndMessages(), IsEmpty());
    EXPECT_EQ(sql("SELECT count(*) FROM messages"), "0");
}

TEST_F(ServerMessages, GrantsWaitForARunnerEvenAcrossALaunch) {
    post(kFiftyCoins);
    attachRunner();
    fetch();
    // Takes the runner away after the fetch but before the grant is carried out. The server has
    // already deleted the message, so the grant now exists only in the game.
    destroyNow(Ref(Deeplink::Instance()->object()));
    runFrames();
    ASSERT_EQ(coinsGranted(), 0);
    ASSERT_EQ(sql("SELECT count(*) FROM messages"), "0");

    // The first launch pays out the waiting grant, and the second shows that it is paid just once.
    for (int launches = 0; launches < 2; ++launches) {
        launchAndCheckIn();
        attachRunner();
        runSeconds(1);
        EXPECT_EQ(coinsGranted(), 50);
    }
}

TEST_F(ServerMessages, ThoseOfOtherPlayersAreDeletedWithoutEffect) {
    OtherPlayer other("other", backendFile());
    // Sent as durable, so that it is stored in the table for the next fetch, as the count of 2
    // confirms.
    other.send(1, "gift", R"({"cmd": "addgems 9999"})", true);
    other.send(1, "control:tournament-end", R"({"tid": 1})", true);
    ASSERT_EQ(sql("SELECT count(*) FROM messages"), "2");
    attachRunner();
    fetchAndDelete();

    EXPECT_EQ(gemsGranted(), 0);
    EXPECT_THAT(hub().GetTournamentEndMessages(), IsEmpty());
    EXPECT_EQ(sql("SELECT count(*) FROM messages"), "0");
}

TEST_F(ServerMessages, AnEndedRoomSendsItsResultOnce) {
    ask<JoinTournamentAsk>([](auto& join) { join.TournamentID = 1, join.LeagueID = 2; });
    ask<SetSingleScoreAsk>([](auto& set) { set.BoardKey = 1, set.Score = 400; });
    // 900 beats the 400 of the player, who therefore ends on place 1, counted from 0.
    OtherPlayer("winner", backendFile()).score(1, 2, 1, 900);
    attachRunner();
    // The room is still open at this point, so no result may come yet.
    fetchAndDelete();
    EXPECT_THAT(hub().GetTournamentEndMessages(), IsEmpty());

    WallClock::jump(86400);
    fetchAndDelete();
    // A second fetch after the end, so that a result sent twice would show up as an extra element.
    fetchAndDelete();
    // The clock starts at 08:00, so the day's room ends 16 hours later.
    EXPECT_THAT(
        hub().GetTournamentEndMessages(),
        ElementsAre(TournamentEndMessage{1, "Daily Horde", 2, 400, 1, kStartOfClock + 16 * 3600, {1, "HORDE"}}));
}

/// Every developer command is replaced by one that notes each call, and a message names each of them.
TEST_F(ServerMessages, NoneReachesADeveloperCommand) {
    struct Probe : Component {
        void note(const std::string& argument) { calls.push_back(argument); }
        std::vector<std::string> calls;
    };
    const Ref<Probe> probe = spawnWith<Probe>();
    for (const std::string& line : split(ConsoleCommandManager::ListCommands(), '\n')) {
        // Each line begins with the name of a command. If no space follows, find gives npos and
        // substr takes the whole line.
        const std::string name = line.substr(0, line.find(' '));
        ConsoleCommandManager::RegisterConsoleCommand(name, {probe, &Probe::note});
        // Tries the name both as a command and as an operation, the two ways in which a body can
        // ask for something.
        post("news {\"cmd\": \"" + name + " 1\", \"op\": \"" + name + "\"}");
    }
    attachRunner();
    fetchAndDelete();
    EXPECT_THAT(probe->calls, IsEmpty());
    // Without this check the test would also pass if no message had been fetched.
    EXPECT_EQ(sql("SELECT count(*) FROM messages"), "0") << "all of them were read";
}

}  // namespace
}  // namespace corvane
