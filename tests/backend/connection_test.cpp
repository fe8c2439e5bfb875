/*
 * Checks how the game's client finds, loses and regains its backend, from the first registration
 * to a file that cannot be opened. The tests launch the game through the shared fixture, change
 * the backend by operator's commands or spoil its file, run frames, and compare the connection
 * state, the recorded events and the logged errors. A critical error such as maintenance or a ban
 * ends in Disconnected, whereas a backend out of reach ends in WaitingForManualReconnect after
 * some quick retries. StartReconnect leads out of both once the cause is gone.
 */
#include <sqlite3.h>

#include "backend/asks/account_asks.h"
#include "backend/backend_test.h"
#include "backend/client/configurable_sdk_settings.h"
#include "backend/game/kvel_debug_info.h"
#include "backend/native/sdk_settings_data.h"
#include "services/device/device_service.h"
#include "services/services.h"
#include "shell/deep_links/deeplink.h"
#include "shell/localization/localizer.h"
#include "state/console_command_manager.h"
#include "support/menu_link_runner.h"
#include "support/storage_faults.h"

namespace corvane {
namespace {

using enum EConnectionState;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Connection : public BackendTest {
protected:
    /// Adds the names of the states from now on, and of the social events of registering and checking in, to `heard`.
    void listen() {
        // The client has to exist before callbacks can be added, because sdk() dereferences the
        // instance without a check. States passed before this point are not recorded.
        ASSERT_TRUE(runUntil(&KVELManager::IsInitialized));
        sdk().OnConnectionStateChanged.add(
            Callback<EConnectionState>::unowned([this](EConnectionState state) { heard.push_back(enumName(state)); }));
        sdk().OnSocialEvent.add(Callback<ESocialEvent>::unowned([this](ESocialEvent event) {
            // The comparison rests on the order of the enum: events declared after CheckInFailed
            // are dropped.
            if (event <= ESocialEvent::CheckInFailed) heard.push_back(enumName(event));
        }));
    }

    // Expects the client to stop with this error and exactly one logged line, since ElementsAre
    // fails on a second one. The ASSERT leaves this helper but not the calling test, which goes on
    // after a failure here.
    void expectCriticalError(EErrorType kind, const std::string& logged) {
        ASSERT_TRUE(reaches(Disconnected));
        EXPECT_EQ(sdk().CurrentCriticalError(), kind);
        EXPECT_THAT(takeErrors(), ElementsAre(logged));
    }
};

TEST_F(Connection, FirstCheckInRegistersTheInstallAndLaterOnesFindItAgain) {
    launch();
    // The answer has three values: nullopt while it is undecided, true after a check-in, and false
    // where the remote settings rule the client out.
    EXPECT_EQ(manager().IsProfileSyncFeaturesEnabled(), std::nullopt);
    listen();
    runFrames(3);

    // States and events share one list, so their interleaving is checked as well: CheckedIn is
    // announced before CheckInComplete.
    EXPECT_THAT(heard, ElementsAre("Connecting", "Connected", "Registering", "RegisterComplete", "CheckingIn",
                                   "CheckedIn", "CheckInComplete"));
    EXPECT_EQ(manager().IsProfileSyncFeaturesEnabled(), true);
    EXPECT_EQ(sdk().AppID(), 8);
    EXPECT_EQ(manager().GetAccountId(), 1);
    EXPECT_EQ(KVELManager::GetRuntimeCountryCode(), "US");

    // The tablet is a second install on the same file and gets account 2. The phone's return to
    // account 1 below shows that it was recognised, not registered again.
    launchAndCheckIn("tablet");
    EXPECT_EQ(sdk().AccountID(), 2);

    heard.clear();
    launch("phone");
    listen();
    runFrames(3);
    EXPECT_THAT(heard, ElementsAre("Connecting", "Connected", "CheckingIn", "CheckedIn", "CheckInComplete"));
    EXPECT_EQ(sdk().AccountID(), 1);
    EXPECT_EQ(sdk().DeviceID(), 1);
}

TEST_F(Connection, TheBackendLivesInTheDataFolderUnlessASettingSharesIt) {
    // This undoes what the fixture's constructor set. Each install now has a database of its own,
    // so the tablet also gets account 1, where a shared file would have given it 2.
    unsetenv("CORVANE_BACKEND_FILE");
    launchAndCheckIn("phone");
    launchAndCheckIn("tablet");
    EXPECT_EQ(sdk().AccountID(), 1);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "tablet/backend.db"));
}

TEST_F(Connection, WhereTheSettingsCannotBeSavedTheBackendKeepsItsRecordsInMemory) {
    unsetenv("CORVANE_BACKEND_FILE");
    launchAndCheckIn("phone");
    // The count is taken before the gift is sent, so the final comparison shows that the gift
    // arrived exactly once.
    const int coins = hub().getCoins();
    operateBackend(R"(message gift {"op": "add-gold", "prms": {"v": 50}})");
    const auto fetchMessages = [this] {
        addMenuLinkRunner();
        runSeconds(1);
    };
    {
        // The gift would be taken off the backend, and lost with the profile that cannot keep it.
        stopEngine();
        const ReadOnlyPath readOnly(folder.path() / "phone/settings.db");
        if (!readOnly.holds()) GTEST_SKIP() << "this system lets the test write to a read-only file";
        launchAndCheckIn("phone");
        fetchMessages();
        // The engine stops inside the block, while the settings are still read-only. The next
        // launch comes after the guard is gone, and so finds the gift still waiting in the
        // backend's file.
        stopEngine();
    }
    launchAndCheckIn("phone");
    fetchMessages();
    EXPECT_EQ(hub().getCoins(), coins + 50);
}

TEST_F(Connection, ANamelessAccountTakesTheProfilesNameAndFollowsARename) {
    launch();
    hub().setPlayerName("Ada");
    runSeconds(1);
    EXPECT_EQ(sdk().UserName(), "Ada");

    // The quote would end a text literal if the name were pasted into a statement. The name is
    // read again after a new launch, so it has to survive storage and not just stay in the running
    // client.
    manager().ChangeName("Robert'); DROP TABLE accounts;--");
    runFrames();
    launchAndCheckIn();
    EXPECT_EQ(sdk().UserName(), "Robert'); DROP TABLE accounts;--");
}

TEST_F(Connection, WithoutSyncOrAServerThereIsNoClientAndProfileRequestsFailAtOnce) {
    // The first case turns synchronising off. The second leaves it on but gives port 0, which
    // counts as having no server.
    for (const char* remote : {R"("ProfileSyncEnabled": "false")",
                               R"("ProfileSyncEnabled": "true", "ServerAddress": "embedded", "ServerPort": "0")"}) {
        KVELDebugInfo info;
        launch("phone", remote);
        manager().RegisterDebugInfo(info);
        runSeconds(1);
        takeErrors();
        EXPECT_EQ(info.EnvironmentType, "PRODUCTION") << "the record shows where the start-up stopped";
        EXPECT_EQ(manager().IsProfileSyncFeaturesEnabled(), false);
        EXPECT_FALSE(KVELManager::IsInitialized());
        EXPECT_FALSE(SocialSDK::Instance());
        // With no client to ask, the manager falls back to the local wall clock.
        EXPECT_EQ(manager().GetCurrentServerTimestamp(), WallClock::now());

        heard.clear();
        // No frame runs between these calls and the check, so the failure callbacks have to come
        // from within the calls. The three calls after them report nothing and must merely cope
        // without a client.
        manager().UploadProfileToRemote("text", note("uploaded"), note("upload failed"));
        manager().DownloadRemoteProfile({}, note("download failed"));
        manager().SyncProfile();
        manager().ChangeName("Ada");
        manager().StartReconnect();
        EXPECT_THAT(heard, ElementsAre("upload failed", "download failed"));
        // Two more seconds of frames give anything that the calls put off a chance to run without
        // a client.
        runSeconds(2);
    }
}

TEST_F(Connection, ServerTimeFollowsTheEnginesClockAndTheServersOffset) {
    launch();
    EXPECT_FALSE(SocialSDK::IsTimeActual());
    EXPECT_EQ(SocialSDK::GetServerTime(true), kStartOfClock);

    ASSERT_TRUE(reaches(CheckedIn));
    EXPECT_TRUE(manager().IsCurrentServerTimeActual());
    // The clock moves by 3600 and the server's offset adds 20, so server time is 3620 past the
    // start, while local time leaves the offset out and stays at 3600.
    WallClock::jump(3600);
    operateBackend("clock-offset 20");
    runFrames();
    EXPECT_EQ(manager().GetCurrentServerTimestamp(), kStartOfClock + 3620);
    EXPECT_EQ(sdk().GetLocalTime(), kStartOfClock + 3600);
}

TEST_F(Connection, PlannedMaintenanceShowsTheServersTextWhateverItsBracesAndThenEnds) {
    launch();
    // The end is 3600 seconds after the clock's start at 08:00:00, so {0} becomes 09:00:00 in the
    // player's text. The other braces stay as they are, and the log keeps the text with {0}
    // unfilled.
    operateBackend("maintenance 3600 Back at {0} {soon} }{");
    expectCriticalError(EErrorType::Maintenance, "Maintannce mode!:  Back at {0} {soon} }{");

    EXPECT_EQ(connection().ServerErrorMessage, "Back at 2027-01-15 09:00:00 {soon} }{");
    EXPECT_TRUE(connection().ErrorIsMaitananceMessage);
    EXPECT_TRUE(manager().IsKvelInMaintenanceMode);
    EXPECT_EQ(manager().IsProfileSyncFeaturesEnabled(), std::nullopt);

    // The jump reaches the planned end of the maintenance. The client is then told to reconnect,
    // as it stands in Disconnected.
    WallClock::jump(3600);
    manager().StartReconnect();
    ASSERT_TRUE(reaches(CheckedIn));
    EXPECT_FALSE(manager().IsKvelInMaintenanceMode);
}

TEST_F(Connection, MaintenanceWithoutAnEndStopsARunningClientAndIgnoresTheServersText) {
    launchAndCheckIn();
    // A length of 0 means no known end. The player then sees the localised text, and the server's
    // own words go to the log alone.
    operateBackend("maintenance 0 Secret");
    expectCriticalError(EErrorType::Maintenance, "Maintannce mode!:  Secret");
    EXPECT_EQ(connection().ServerErrorMessage, Localizer::text("MAINTENANCE_SERVER"));
    EXPECT_FALSE(connection().ErrorIsMaitananceMessage);

    ConsoleCommandManager::CallConsoleCommand("makvel");
    // The console command shows a maintenance text without the server's part. Its time is 27
    // hours, 46 minutes and 40 seconds after the clock's start, which makes 100000 seconds.
    EXPECT_THAT(connection().ServerErrorMessage, HasSubstr("2027-01-16 11:46:40"));
    EXPECT_TRUE(connection().ErrorIsMaitananceMessage);
    ConsoleCommandManager::CallConsoleCommand("erkvel");
    EXPECT_FALSE(connection().ErrorIsMaitananceMessage);
}

TEST_F(Connection, ABanIsReportedAndHoldsUntilItIsLifted) {
    const std::string logged = "BAN! Player with AccountId: 1 is banned! Reason: operator | speed hack | ";
    launchAndCheckIn();
    connection().PlayerBanned = Callback<const std::string&, const std::string&, const std::string&, int>::unowned(
        [this] { heard.push_back("banned"); });
    operateBackend("ban speed hack");
    expectCriticalError(EErrorType::PlayerBanned, logged);
    EXPECT_THAT(heard, ElementsAre("banned"));
    EXPECT_EQ(connection().KvelPlayerBannedReport, "Player 1 Banned! (Reason: operator speed hack ) ");

    // The ban is kept by the backend and not by the client, so a freshly started game meets it
    // again with the same logged line.
    launch();
    expectCriticalError(EErrorType::PlayerBanned, logged);
    EXPECT_TRUE(connection().KvelPlayerIsBanned);
    EXPECT_TRUE(manager().IsCurrentServerTimeActual()) << "A banned player still gets past the loading screen";

    operateBackend("unban");
    manager().StartReconnect();
    EXPECT_TRUE(reaches(CheckedIn));
}

TEST_F(Connection, ANewSettingsRecordNamesTheCertificateVersionAndDeviceAndKeepsAMissingTextAsEmpty) {
    SDKSettingsData settings = SDKSettingsData::Construct();
    EXPECT_EQ(settings.ServerCAPath(), "ca.pem");
    EXPECT_EQ(settings.GameVersion(), service<DeviceService>().applicationVersion());
    EXPECT_EQ(settings.UDID(), service<DeviceService>().uniqueIdentifier());

    // A real key is set first, so the empty text shows that nullopt replaced it and did not leave
    // the old value standing.
    settings.SetBlowFishKey("key");
    settings.SetBlowFishKey(std::nullopt);
    EXPECT_EQ(settings.BlowFishKey(), "");
}

TEST_F(Connection, AnOldVersionIsRefusedByNumberNotByText) {
    launchAndCheckIn();
    connection().IncorrectGameVersion = note("too old");
    SDKSettingsData settings = SDKSettingsData::Construct();
    // Compared as text, 1.10 would come before 1.9.5 and be refused. Compared by number, 10 is
    // above 9 and the client stays, until 1.10.1 asks for one more part than it has.
    settings.SetGameVersion("1.10");
    settings.SetServerAddress("embedded");
    ASSERT_TRUE(sdk().ChangeSDKSettings(settings));

    operateBackend("minimum-version 1.9.5");
    runFrames(2);
    EXPECT_TRUE(sdk().IsCheckedIn());

    operateBackend("minimum-version 1.10.1");
    expectCriticalError(EErrorType::VersionTooOld, "Version too old. Required version: 1.10.1");
    EXPECT_THAT(heard, ElementsAre("too old"));
}

TEST_F(Connection, ALostConnectionIsRetriedQuicklyAndThenWaitsForThePlayer) {
    launchAndCheckIn();
    listen();
    operateBackend("offline");
    EXPECT_FALSE(ask<EchoAsk>()->Result_Status);
    ASSERT_TRUE(reaches(WaitingForManualReconnect));
    // Three quick attempts are made before the client gives up and waits. Unlike a ban or
    // maintenance, this is no critical error, as the check on HasCriticalError shows.
    EXPECT_EQ(std::ranges::count(heard, "QuickReconnecting"), 3);
    EXPECT_EQ(connection().ServerErrorMessage, Localizer::text("MAINTENANCE_SERVER"));
    EXPECT_FALSE(sdk().HasCriticalError());

    operateBackend("online");
    // The backend is reachable again during these five seconds, yet the client must not return by
    // itself once it waits for the player.
    runSeconds(5);
    EXPECT_EQ(sdk().ConnectionState(), WaitingForManualReconnect);
    manager().StartReconnect();
    ASSERT_TRUE(reaches(CheckedIn));
    EXPECT_TRUE(ask<EchoAsk>()->Result_Status);
}

TEST_F(Connection, AShortLossOfTheNetworkHealsWithoutAnError) {
    launchAndCheckIn();
    listen();
    // The scene that launch loads has no such manager, so the test adds it to have the device's
    // loss of network noticed.
    spawn("{from: Prefabs/Managers/InternetConnectionManager}");
    // Only the device reports a loss, while the backend goes on serving. The first quick attempt
    // therefore succeeds, and the list holds a single QuickReconnecting.
    Services::steer("device", "offline");
    runSeconds(3);
    EXPECT_THAT(heard, ElementsAre("WaitingForQuickReconnect", "QuickReconnecting", "Connected", "CheckingIn",
                                   "CheckedIn", "CheckInComplete"));
    EXPECT_EQ(connection().ServerErrorMessage, "");
}

TEST_F(Connection, AFileThatConnectsButCannotCheckInRunsOutOfRetries) {
    launchAndCheckIn();
    stopEngine();
    // The file is still a valid database, so connecting works and the failure comes at the
    // check-in. Such failures have to use up the retries too, or the client would go round for
    // ever.
    sql("DROP TABLE devices");
    launch();
    EXPECT_TRUE(reaches(WaitingForManualReconnect));
}

TEST_F(Connection, ALockedFileIsAConnectionErrorUntilItIsFree) {
    launchAndCheckIn();
    sqlite3* locker = nullptr;
    sqlite3_open(backendFile().c_str(), &locker);
    // The exclusive transaction on a second connection keeps other connections from writing, so
    // the request to set a name fails.
    ASSERT_EQ(sqlite3_exec(locker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    EXPECT_FALSE(ask<SetNameAsk>()->Result_Succeded);
    EXPECT_TRUE(reaches(WaitingForManualReconnect));

    // Closing the connection rolls its open transaction back, and that frees the lock.
    sqlite3_close(locker);
    manager().StartReconnect();
    EXPECT_TRUE(reaches(CheckedIn));
}

TEST_F(Connection, ADamagedFileIsSetAsideUntouchedAndANewOneServes) {
    // The sizes differ on purpose: one byte, a text shorter than SQLite's header of 100 bytes, and
    // 5000 bytes, which is more than a default page of 4096.
    const std::string damaged[] = {"x", "not a database at all", std::string(5000, 'x')};
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        launchAndCheckIn();
        stopEngine();
        // The -wal and -shm files belong to the old database. They go with it, so that the damaged
        // text is all the next launch finds.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(backendFile() + suffix);
        folder.write("shared.db", damaged[i]);

        launchAndCheckIn();
        EXPECT_EQ(sdk().AccountID(), 1) << "a new file has a new first account";
        // The number in the name rises with each round, so an earlier damaged file is not
        // overwritten by a later one. Comparing inside EXPECT_TRUE keeps 5000 characters out of a
        // failure message.
        EXPECT_TRUE(folder.read(fmt::format("shared.db.damaged-{}", i + 1)) == damaged[i]) << i;
    }
}

// A folder where one of the backend's files belongs is moved out of the way as a damaged file is. The bell holds only a
// count, so the accounts beside it stay; a new install id is a new install, with an account of its own.
TEST_F(Connection, AFolderInTheFilesPlaceIsSetAsideAndTheGameChecksIn) {
    // The phone registers first as account 1 and the tablet as 2. Replacing the database starts
    // again at 1, replacing the bell leaves the tablet at 2, and replacing its install id makes it
    // a third install with account 3.
    const struct {
        const char* path;
        int account;
    } cases[] = {{"shared.db", 1}, {"shared.db-bell", 2}, {"tablet/backend-install-id", 3}};
    for (const auto& [path, account] : cases) {
        std::filesystem::remove_all(folder.path());
        launchAndCheckIn("phone");
        launchAndCheckIn("tablet");
        stopEngine();
        std::filesystem::remove(folder.path() / path);
        std::filesystem::create_directory(folder.path() / path);

        launchAndCheckIn("tablet");
        EXPECT_EQ(sdk().AccountID(), account) << path;
        EXPECT_TRUE(std::filesystem::is_directory(folder.path() / (path + std::string(".damaged-1")))) << path;
        EXPECT_TRUE(wasLogged(fmt::format("The backend file {} is no file", (folder.path() / path).string()))) << path;
    }
}

// Whatever keeps the backend from its file, the player gets past the loading screen, and the log says which file it is
// and what to do.
TEST_F(Connection, AFileThatCannotBeUsedLeavesTheBackendInMemoryForTheRun) {
    // Each case has a folder of its own, so that its warning names another file.
    std::filesystem::path locked;
    // Both paths are set anew in each round. The lambdas in the table hold them by reference, so
    // they may be called only after that.
    std::filesystem::path shared;
    // Where the system lets the test change the folder all the same, the case is skipped.
    const auto lockFolder = [&]() -> std::shared_ptr<void> {
        // The shared_ptr<void> hides the type of the guard but still runs its destructor. A null
        // result tells the loop that the lock had no effect.
        auto fixed = std::make_shared<ReadOnlyPath>(locked);
        return fixed->holds() ? fixed : nullptr;
    };
    const struct {
        const char* what;
        bool checkedInBefore;
        // The order matters: `spoil` changes the folder first, because `lock` would prevent it.
        std::function<void()> spoil;
        std::function<std::shared_ptr<void>()> lock;
    } cases[] = {
        {"read-only", true, [] {}, [&] { return std::make_shared<UnwritableFile>(shared); }},
        {"unreadable", true, [] {}, [&] { return std::make_shared<UnreadableFile>(shared); }},
        {"damaged, in a folder that cannot be changed", false,
         [&] { folder.write((locked.filename() / "shared.db").string(), "not a database"); }, lockFolder},
        {"a folder, in a folder that cannot be changed", false, [&] { std::filesystem::create_directory(shared); },
         lockFolder},
    };
    std::vector<std::string> skipped;
    int index = 0;
    for (const auto& [what, checkedInBefore, spoil, lock] : cases) {
        SCOPED_TRACE(what);
        locked = folder.path() / fmt::format("case-{}", index++);
        shared = locked / "shared.db";
        stopEngine();
        std::filesystem::create_directory(locked);
        setenv("CORVANE_BACKEND_FILE", shared.c_str(), 1);
        if (checkedInBefore) launchAndCheckIn();
        stopEngine();
        spoil();
        // The guard lives to the end of the round, so the file or folder stays barred through the
        // launch and both reconnects.
        const std::shared_ptr<void> fault = lock();
        if (!fault) {
            skipped.push_back(what);
            continue;
        }

        launchAndCheckIn();
        const auto warned = fmt::format("The backend file {} cannot be used", shared.string());
        EXPECT_TRUE(wasLogged(warned));
        EXPECT_TRUE(wasLogged("until the game is started again the backend keeps its records in memory"));
        const int account = sdk().AccountID();
        // The client is asked to reconnect while checked in, then stopped and started again. The
        // same account id afterwards shows that the records in memory do not belong to one
        // connection.
        manager().StartReconnect();
        sdk().KvelStop();
        manager().StartReconnect();
        EXPECT_TRUE(reaches(CheckedIn));
        EXPECT_EQ(sdk().AccountID(), account) << "the records in memory last the run";
    }
    // The skip waits until the loop is over, since GTEST_SKIP returns from the test and would
    // leave out the cases still to come.
    if (!skipped.empty()) GTEST_SKIP() << "this system lets the test change the folder all the same";
}

TEST_F(Connection, AnIdleClientDoesNotReadTheFile) {
    launchAndCheckIn();
    // Unlike the library's own writes, this one tells nobody.
    sql("UPDATE service SET clock_offset = 500");
    // Half a minute passes with the new offset in the file, and server time still equals local
    // time, so the client has not read it.
    runSeconds(30);
    EXPECT_EQ(SocialSDK::GetServerTime(true), sdk().GetLocalTime());

    // An operator's command does notify the client. It then reads the whole change, both the
    // country and the offset of 500 that was written earlier.
    operateBackend("country PL");
    runFrames();
    EXPECT_EQ(SocialSDK::GetServerTime(true), sdk().GetLocalTime() + 500);
    EXPECT_EQ(sdk().CountryCode(), "PL");
}

TEST_F(Connection, ASettingsAssetConnectsTooAndItsTimeLockDelaysAManualReconnect) {
    launchAndCheckIn();
    // The running client is stopped first, so that Connect below starts it afresh with the other
    // settings.
    sdk().KvelStop();
    // With every level logged, the check for the password at the end covers the most talkative
    // output.
    sdk().SetLogLevel(ESCLogLevel::All);
    std::string log;
    sdk().OnLog.add(Callback<const std::string&>::unowned([&](const std::string& line) { log += line + '\n'; }));

    ConfigurableSDKSettings settings;
    settings.AppId = 21;
    settings.ServerAddress = "elsewhere.example";
    settings.UseGlobalTimeLockOnFail = true;
    settings.DefaultGlobalTimeLock = 10;
    settings.BlowFishPassword = "hunter2";
    connection().Connect(settings);
    ASSERT_TRUE(reaches(WaitingForManualReconnect));
    EXPECT_EQ(sdk().AppID(), 21);

    sdk().ManuallyReconnect();
    // After 9 of the 10 locked seconds, the client is still waiting and about 1 second remains.
    runSeconds(9);
    EXPECT_EQ(sdk().ConnectionState(), WaitingForReconnect);
    EXPECT_NEAR(sdk().TimeToNextReconnect(), 1, 0.01);
    EXPECT_THAT(log, AllOf(HasSubstr("no server at elsewhere.example"), Not(HasSubstr("hunter2"))));
}

TEST_F(Connection, TheDebugRecordFollowsTheClient) {
    KVELDebugInfo info;
    launch();
    manager().RegisterDebugInfo(info);
    // The record is read after a second of frames, in which the client checks in. The account is
    // the first of a new file, and the server's time is the clock's start, as nothing has moved
    // the clock or set an offset.
    runSeconds(1);
    EXPECT_EQ(info.KVELConnectionState, "CheckedIn");
    EXPECT_EQ(info.AccountID, 1);
    EXPECT_EQ(info.ServerAddress, "embedded");
    EXPECT_EQ(info.ServerTime.toText(), "2027-01-15 08:00:00");
}

TEST_F(Connection, AMistakenOperatorsCommandIsRefused) {
    launchAndCheckIn();
    // Among these are an unknown word, a text where maintenance takes a number of seconds, and a
    // message without its content.
    for (const char* command : {"explode", "maintenance soon", "message", "takeover"}) {
        EXPECT_THROW(operateBackend(command), std::invalid_argument) << command;
    }
    // The echo shows that the refused commands left the backend serving, and that the mistaken
    // maintenance did not begin.
    EXPECT_TRUE(ask<EchoAsk>()->Result_Status);
}

}  // namespace
}  // namespace corvane
