/*
 * Checks how a login links a player to an account, what happens when the link is already taken,
 * and when a profile may be uploaded. The tests play on installs named "phone" and "tablet", each
 * with an account of its own until a login or a link moves it. What the callbacks report is
 * gathered in heard and compared in order, while uploads are seen in the backend's packages table.
 * Several tests start from storeProfileFromPhone, which leaves a linked account 1 with a stored
 * profile for a second install to meet.
 */
#include "backend/backend_test.h"
#include "backend/other_player.h"

namespace corvane {
namespace {

using enum EConnectionState;
using enum LoginType;
using testing::ElementsAre;
using testing::IsEmpty;

class Login : public BackendTest {
protected:
    /// Plays on the install "phone" as account 1, linked with "ada", and leaves a profile with that many coins.
    void storeProfileFromPhone(int coins) {
        launchAndCheckIn("phone");
        // The link has to come before the sync, since nothing is uploaded for a player without
        // one.
        logIn("ada");
        // Adds the difference, so the total is right whatever a new profile starts with: from 100
        // coins, a call for 98765 adds 98665.
        hub().addCoins(coins - hub().getCoins(), "test", false);
        hub().savePlayerData();
        runFrames();
        manager().SyncProfile();
        runFrames();
    }

    /// None when the request fails.
    std::optional<std::string> download() {
        // There are three outcomes: a text, an empty text for an account with nothing stored, and
        // none after a failure, which also puts "failed" into heard.
        std::optional<std::string> profile;
        manager().DownloadRemoteProfile(
            Callback<const std::string&>::unowned([&](const std::string& text) { profile = text; }), note("failed"));
        runFrames();
        return profile;
    }

    /// Whether `SyncProfile` replaces the stored profile of account 1 just now.
    bool syncUploads() {
        // Plants a marker in the row of account 1, so an upload shows by the marker being gone.
        // After a refused sync the marker stays in the table, and a later download gives "stored".
        sql("REPLACE INTO packages VALUES (1, 'stored')");
        manager().SyncProfile();
        runFrames();
        return sql("SELECT content FROM packages WHERE account = 1") != "stored";
    }
};

TEST_F(Login, AProfileUploadedFromOneInstallIsDownloadedOnAnother) {
    storeProfileFromPhone(98765);
    EXPECT_THAT(heard, IsEmpty()) << "A first login that succeeds reports nothing";

    launchAndCheckIn("tablet");
    // This login only reports the conflict. The account changes with the second call, which says
    // whose profile is to be kept.
    logIn("ada");
    EXPECT_EQ(sdk().AccountID(), 2);
    logIn("ada", ContinueWithRemoteProfile);
    EXPECT_THAT(heard, ElementsAre("conflict", "success"));
    EXPECT_EQ(manager().GetAccountId(), 1);

    // Switching the account and fetching its profile are separate steps: the test downloads the
    // text and puts it into the hub itself.
    ASSERT_TRUE(hub().setPlayerDataFromBase64(download().value()));
    EXPECT_EQ(hub().getCoins(), 98765);
}

TEST_F(Login, AnAccountWithoutAStoredProfileDownloadsAsEmptyWhichIsNoFailure) {
    launchAndCheckIn();
    EXPECT_EQ(download(), "");
    operateBackend("fail-next");
    EXPECT_EQ(download(), std::nullopt);
    EXPECT_THAT(heard, ElementsAre("failed"));
}

TEST_F(Login, OnlyALinkedPlayerIsSyncedAndAtMostOnceAMinute) {
    launchAndCheckIn();
    EXPECT_FALSE(syncUploads());
    logIn("ada");
    EXPECT_TRUE(syncUploads());
    // 30 s after the upload is too early, and the next 31 s make it 61, past the minute. The
    // refused attempt in between does not start the minute again.
    WallClock::jump(30);
    EXPECT_FALSE(syncUploads());
    WallClock::jump(31);
    EXPECT_TRUE(syncUploads());

    // Lets the minute pass first, so the refusal can only come from the id, which no longer is the
    // one that was linked.
    WallClock::jump(61);
    hub().SetPlayerSocialNetworkID("someone else");
    EXPECT_FALSE(syncUploads());
}

TEST_F(Login, AfterASwitchOfAccountNothingIsSyncedUntilADownloadSucceedsEvenAcrossALaunch) {
    storeProfileFromPhone(98765);
    launchAndCheckIn("tablet");
    logIn("ada", ContinueWithRemoteProfile);
    // The tablet now acts as account 1 but still holds its own coins. An upload at this point
    // would overwrite the profile from the phone, so sync stays shut when the download fails.
    operateBackend("fail-next");
    ASSERT_EQ(download(), std::nullopt);
    EXPECT_FALSE(syncUploads());

    // Saved before the launch, so that the shut state has to come back from the disk.
    hub().savePlayerData();
    launchAndCheckIn("tablet");
    EXPECT_EQ(sdk().AccountID(), 1);
    EXPECT_FALSE(syncUploads());

    // This is the marker that the refused syncs left behind. The download that succeeds opens the
    // sync again.
    ASSERT_EQ(download(), "stored");
    EXPECT_TRUE(syncUploads());
}

TEST_F(Login, AnyLinkOfTheAccountIsAConflictAndAnUnknownOneCannotBeContinued) {
    launchAndCheckIn();
    logIn("ada");
    // The link belongs to this very account, and that still counts as a conflict.
    logIn("ada");
    logIn("nobody", ContinueWithRemoteProfile);
    EXPECT_THAT(heard, ElementsAre("conflict", "error"));
    EXPECT_TRUE(sdk().IsCheckedIn());

    operateBackend("fail-next");
    logIn("ada", ContinueWithLocalProfile);
    EXPECT_EQ(heard.back(), "error");
}

TEST_F(Login, ASlotIsEmptiedOnceItsActionHasRunEvenWhenTheActionFilledItAgain) {
    launchAndCheckIn();
    logIn("ada");
    login().ConflictOccured = Callback<>::unowned([this] {
        heard.push_back("conflict");
        // Fills the slot again while its own action is running. The slot is emptied after the
        // action, so this one goes too and the second conflict of the loop is heard by nobody.
        login().ConflictOccured = note("filled again");
    });
    for (int attempt = 0; attempt < 2; ++attempt) {
        login().LoginWithFacebook(Initial, "ada");
        runFrames(4);
    }
    EXPECT_THAT(heard, ElementsAre("conflict"));
}

TEST_F(Login, ALoginBeforeTheCheckInWaitsAndSucceedsOnlyOnceTheAccountHasSwitched) {
    storeProfileFromPhone(1);
    launch("tablet");
    // The logins below must fall between the manager being ready and the check-in, and these two
    // assertions make sure that they do.
    ASSERT_TRUE(runUntil(&KVELManager::IsInitialized));
    ASSERT_FALSE(sdk().IsCheckedIn());

    int accountAtSuccess = 0;
    // Reads the account inside the callback, at the very moment of success: 2 or another number
    // would mean it came too early, and 0 that it never ran.
    login().LoginSuccessfull = Callback<>::unowned([&] { accountAtSuccess = sdk().AccountID(); });
    login().LoginWithFacebook(ContinueWithLocalProfile, "replaced by the next");
    // Just one login can wait, so this one takes the place of the one above.
    login().LoginWithFacebook(ContinueWithRemoteProfile, "ada");
    runSeconds(1);
    EXPECT_EQ(accountAtSuccess, 1);
}

TEST_F(Login, KeepingTheLocalProfileMovesTheLinkAndTellsItsOldHolder) {
    launchAndCheckIn();
    OtherPlayer holder("holder", backendFile());
    holder.takeLink("ada");

    logIn("ada");
    logIn("ada", ContinueWithLocalProfile);
    EXPECT_THAT(heard, ElementsAre("conflict", "success"));
    EXPECT_TRUE(KVELManager::IsFacebookPresent("ada"));
    EXPECT_EQ(holder.received(), "LoginFromAnotherDevice");
}

TEST_F(Login, OnlyTheAccountThatTookTheLinkChecksThePlayerOutAndRestartChecksInAgain) {
    launchAndCheckIn();
    logIn("ada");
    connection().LoginFromAnotherDevice = note("taken over");
    const auto sendTakeoverText = [&](OtherPlayer& sender, bool isDurable) {
        sender.send(1, "Internal", "LoginFromAnotherDevice", isDurable);
        runFrames(2);
    };

    OtherPlayer other("other", backendFile());
    // Ignored, because the sender does not hold the link yet. Once it does, a durable text is
    // ignored as well, and only its live text checks the player out.
    sendTakeoverText(other, false);
    other.takeLink("ada");
    sendTakeoverText(other, true);
    EXPECT_THAT(heard, IsEmpty());

    sendTakeoverText(other, false);
    // A checked-out client keeps its connection, so Restart only has to check in again.
    EXPECT_EQ(sdk().ConnectionState(), Connected);
    login().Restart(note("restarted"));
    ASSERT_TRUE(reaches(CheckedIn));
    EXPECT_EQ(sdk().AccountID(), 1);

    // Repeating the text after the restart changes nothing, and a Restart while checked in does
    // not call its callback: heard keeps its two entries.
    sendTakeoverText(other, false);
    login().Restart(note("restarted needlessly"));
    runFrames(2);
    EXPECT_THAT(heard, ElementsAre("taken over", "restarted"));
}

TEST_F(Login, AnInstallThatLostItsLinkNeverOverwritesTheNewHoldersProfile) {
    launchAndCheckIn();
    logIn("ada");
    operateBackend("takeover");
    ASSERT_TRUE(reaches(Connected));

    launchAndCheckIn();
    ASSERT_EQ(sdk().AccountID(), 2) << "The automatic check-in follows the link";
    // The check-in has landed on account 2 while the profile on this install still comes from
    // account 1, so the sync must not upload it.
    manager().SyncProfile();
    runFrames();
    EXPECT_EQ(sql("SELECT count(*) FROM packages"), "0");
}

TEST_F(Login, ACheckInElsewhereStopsTheClientAndSilencesLaterConnectionErrors) {
    launchAndCheckIn();
    logIn("ada");
    connection().LoginFromAnotherDevice = note("elsewhere");
    OtherPlayer("tablet", backendFile()).checkInWithLink("ada");
    // A lost link leaves the client connected, but a second check-in to the same account ends the
    // connection with a critical error.
    ASSERT_TRUE(reaches(Disconnected));
    EXPECT_EQ(sdk().CurrentCriticalError(), EErrorType::CheckinFromAnotherDevice);

    login().Restart(note("restarted"));
    ASSERT_TRUE(reaches(CheckedIn));
    EXPECT_THAT(heard, ElementsAre("elsewhere", "restarted"));

    operateBackend("offline");
    ASSERT_TRUE(reaches(WaitingForManualReconnect));
    EXPECT_EQ(connection().ServerErrorMessage, "");
}

}  // namespace
}  // namespace corvane
