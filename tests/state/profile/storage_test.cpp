/*
 * Takes the player's profile through its stored life: changed through the hub, written as text
 * under the `profile` setting, and read back after a relaunch, in another process or from a
 * download. Results are checked on the stored text itself or on the JSON of the live profile
 * without its session fields. A requested save is written at the end of a frame, so a test runs
 * one before it looks at the stored text. Texts that could not be read are looked for under
 * `profile.unreadable` and its numbered followers.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "shop/screen/subscription_data.h"
#include "state/console_command_manager.h"
#include "state/profile/leaderboard_layout.h"
#include "stored_text.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ProfileStorage : public StoredProfileTest {
protected:
    // Moves the profile away from a new one in many places, so that a field lost on the way shows
    // up as a difference. `KeepsItsFormat` spells out some of these values, such as the 9 kills
    // and the 3 shotgun tokens, and has to change along with them.
    static void changeEveryFamily() {
        hub().addCoins(120, "test");
        hub().addXp(4000);
        hub().addPlayerRankPoints(60);
        hub().addTokens("SHOTGUN", 3);
        hub().increaseSkillLevel("GRENADE", 2);
        hub().recordDeath();
        hub().setCompletedLevels(2);
        hub().setMissionStar(1, 2);
        hub().GetDifficultyData().RegisterPlayerPerformance(0.3f);
        hub().setLiveEventProgress(7, 3);
        hub().setLiveEventBestTime(12.5f, 1);
        hub().setLastLiveEventTournamentResult(7, 0, 1, 900);
        // `ret` does not fit in 32 bits, so a reader or writer that narrowed it would be caught.
        hub().AddTournamentEndMessage({.tid = 7, .ret = 5'000'000'000, .tcfg = {2, "HORDE"}});
        hub().CollectDailyReward();
        hub().CollectDailyTaskChest();
        hub().SetTrophyOfferShownAmount(4);
        hub().AddVerifiedPurchase("gems", 0.99f);
        hub().SetSubscriptionData({.claimTimestamp = 77});
        hub().GetBaseBuilderData().Slots.push_back({.Id = 3, .Level = 2});
        hub().completeTutorial();
        // Quotes, angle brackets and the ampersand need escaping in JSON or XML, and the letters
        // beyond ASCII take several bytes in UTF-8.
        hub().setPlayerName("Zoë \"<&>\" 星");
        profile().killCounts.push_back({EnemyIds::ENEMY_ICE_TANK, 9});
    }

    /// The whole profile, but for what every load changes.
    static std::string lastingPart(PlayerData record) {
        // `record` is a copy, so the live profile keeps its own values.
        record.sessionCount = 0;
        record.lastLoginTimestamp = 0;
        return record.convertToJsonBytes();
    }

    /// Has another process run `game` on this data folder, and gives its id.
    pid_t playInOtherProcess(const std::function<void()>& game) {
        // A fork copies only the calling thread, so the engine is stopped first and parent and
        // child launch their own. The parent comes back with its engine stopped, and must call
        // `relaunch` before it uses the hub again.
        stopEngine();
        const pid_t child = fork();
        if (child != 0) return child;
        relaunch();
        game();
        // Ends the child without returning into the test runner or running exit handlers inherited
        // from the parent. What the child found out has to travel through the data folder or a
        // pipe.
        _exit(0);
    }
};

TEST_F(ProfileStorage, SavesOnlyWhenAskedAndAtTheEndOfTheFrame) {
    const std::string first = stored();
    EXPECT_EQ(ProfileFormat::read(first).playerName, hub().getPlayerName());

    // Lets any save still due from the launch finish, so that a later difference can only come
    // from the coins.
    runFrames(5);
    const std::string settled = stored();
    hub().addCoins(5, "test");
    runFrames();
    EXPECT_EQ(stored(), settled);

    // This call returns the text already stored, without the 5 new coins, but it also requests a
    // save. That save takes the profile as it is at the end of the frame, so the 5 coins added
    // after the request are in it too: 5 + 5 = 10.
    EXPECT_EQ(hub().getPlayerDataAsBase64(), settled) << "the upload is the last write";
    hub().addCoins(5, "test");
    runFrames();
    EXPECT_EQ(ProfileFormat::read(stored()).coins, 10);
}

TEST_F(ProfileStorage, AFreshProcessReadsBackWhatEveryFamilyChanged) {
    const pid_t child = playInOtherProcess([this] {
        changeEveryFamily();
        // The save is written at the end of a frame, so the child must run one before it exits.
        runFrames();
        folder.write("expected", lastingPart(profile()));
    });
    // Without the wait, the parent could launch on the folder while the child is still writing to
    // it.
    waitpid(child, nullptr, 0);
    relaunch();

    EXPECT_EQ(lastingPart(profile()), folder.read("expected"));
    EXPECT_EQ(hub().getCoins(), 120);
    EXPECT_EQ(hub().getSessionCount(), 2);
}

// The child reports a number through the pipe once the save of that number is done, then starts on
// the next. The delay before the kill grows from 0 to 11 * 1370 = 15070 microseconds over the
// rounds, so that it strikes at different moments of a save.
TEST_F(ProfileStorage, AKillDuringASaveLeavesTheOldProfileOrTheNew) {
    for (int round = 0; round < 12; ++round) {
        int saves[2];
        ASSERT_EQ(pipe(saves), 0);
        const pid_t child = playInOtherProcess([&] {
            // The number is sent at the head of the loop, after `runFrames` has written the save
            // that holds it. The first number is the exception: it is the count the child started
            // with.
            for (int& coins = profile().coins; write(saves[1], &coins, sizeof coins) > 0; runFrames()) {
                profile().gems = ++coins;
                hub().savePlayerData();
            }
        });
        // While the parent held its own write end open, the pipe would never report its end, and
        // the reading loop after the kill would block.
        close(saves[1]);
        int lastSaved = -1;
        const auto readSave = [&] { return read(saves[0], &lastSaved, sizeof lastSaved) > 0; };
        // The first number precedes any save of this round; the second proves that one save is
        // complete.
        EXPECT_TRUE(readSave() && readSave());
        usleep(round * 1370);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (readSave()) continue;
        close(saves[0]);

        relaunch();
        // If 7 was the last number sent, the save of 8 may or may not have been finished. Equal
        // gems and coins show that the profile is not a mixture of two saves.
        EXPECT_THAT(hub().getCoins(), testing::AnyOf(lastSaved, lastSaved + 1));
        EXPECT_EQ(hub().getGems(), hub().getCoins());
    }
    EXPECT_FALSE(settings().has("profile.unreadable"));
}

TEST_F(ProfileStorage, KeepsItsFormat) {
    // Each byte plus its prime, inverted.
    std::vector<std::uint8_t> bytes{0x89, 0x78, 0, 0, 0, 0, 0, 0};
    // The last six bytes are zero, so their results depend on their primes alone. A change here
    // would make profiles that are already stored unreadable.
    ProfileFormat::encryptData(bytes);
    EXPECT_THAT(bytes, ElementsAre(163, 88, 116, 172, 58, 226, 92, 44));

    changeEveryFamily();
    const std::string json = profile().convertToJsonBytes();
    EXPECT_EQ(ProfileFormat::write(profile()).text, storedText(json));
    EXPECT_THAT(json, testing::StartsWith(R"({"activeWeapon":0,"playerName":)"));
    // These names and shapes are the stored format, odd spellings such as `MsxVolume` included.
    // Dictionaries are parallel lists whose numeric keys become strings, and the comma after 0.85
    // rules out further digits of the float.
    for (const char* part : {R"("json_killCounts":[{"id":6,"value":9}],"json_tokens":[{"id":"SHOTGUN","value":3}])",
                             R"("liveEventProgressData":{"keys":["7"],"values":[3]})", R"("collectedStars":[32])",
                             R"("equippedActiveSkills":[5,6,8])", R"("MsxVolume":0.85,)"}) {
        EXPECT_THAT(json, HasSubstr(part));
    }
}

TEST_F(ProfileStorage, ReadsUnscrambledAndXmlProfiles) {
    // The reader has to notice by itself that this text was never scrambled, and to pass over the
    // key it does not know.
    EXPECT_EQ(ProfileFormat::read(storedText(R"({"coins":7,"unknown":[1]})", false)).coins, 7);

    // Enums are written by name here, not by number as in the JSON, and empty or nil elements must
    // not make the load fail.
    ASSERT_TRUE(load(R"(<PlayerData xmlns:i="http://www.w3.org/2001/XMLSchema-instance">
        <activeWeapon>WEAPON_PLAYER_SHOTGUN</activeWeapon><coins>9</coins><language i:nil="true"/><level>12</level>
        <saveDataVersion>5</saveDataVersion><killCounts/><playerName/>
        <tokens><SavedLevelOfstring><id>SHOTGUN</id><value>4</value></SavedLevelOfstring></tokens>
        <equippedActiveSkills><SkillIds>PLAYER_SKILL_CHARGE</SkillIds><SkillIds>PLAYER_SKILL_NONE</SkillIds></equippedActiveSkills>
        </PlayerData>)"));
    EXPECT_EQ(hub().getCoins(), 9);
    EXPECT_EQ(profile().activeWeapon, WeaponIds::WEAPON_PLAYER_SHOTGUN);
    EXPECT_EQ(hub().getTokenCount("SHOTGUN"), 4);
    // The result is a slot index rather than a yes or no: the skill is listed first, so 0 means
    // equipped.
    EXPECT_EQ(hub().isSkillActive(SkillIds::PLAYER_SKILL_CHARGE), 0);
    // The XML has no such element, so the 10 comes from the load itself.
    EXPECT_EQ(hub().getPlayerLevelRewardGiven(), 10);
}

TEST_F(ProfileStorage, ReadsEverySpellingThatOldXmlAllows) {
    // Booleans may be written as 1, the namespace prefix may be any name, and a dictionary may be
    // parallel `keys` and `values` or a list of key and value pairs.
    ASSERT_TRUE(load(R"(<PlayerData xmlns:a="arrays"><saveDataVersion>12</saveDataVersion><soundEnabled>1</soundEnabled>
        <currentLeagues><keys><a:string>HORDE2</a:string></keys><values><a:int>4</a:int></values></currentLeagues>
        <liveEventProgressData><dictionary>
            <a:KeyValueOfstringint><a:Key>7</a:Key><a:Value>3</a:Value></a:KeyValueOfstringint>
        </dictionary></liveEventProgressData></PlayerData>)"));
    EXPECT_TRUE(hub().isSoundEnabled());
    // The league is stored under the joined key `HORDE2` but asked for by its two parts.
    EXPECT_EQ(hub().getTournamentLeagueIndex("HORDE", 2), 4);
    EXPECT_EQ(hub().getLiveEventProgress(7), 3);

    EXPECT_TRUE(load("<PlayerData/>"));
}

TEST_F(ProfileStorage, StrayBytesAndKeysCostNoProgress) {
    // The byte 0xFF cannot occur in UTF-8 and is read as the replacement character. It needs an
    // ordinary literal, since a raw one would keep the backslash as text. The empty `tokens` list
    // must not wipe out what `json_tokens` gave.
    ASSERT_TRUE(
        load("{\"playerName\":\"A\xFF\","
             R"("saveDataVersion":13,"json_tokens":[{"id":"SHOTGUN","value":2}],"tokens":[]})"));
    EXPECT_EQ(hub().getPlayerName(), "A\uFFFD");
    EXPECT_EQ(hub().getTokenCount("SHOTGUN"), 2);
}

TEST_F(ProfileStorage, BothDumpsReadBack) {
    changeEveryFamily();
    ConsoleCommandManager::CallConsoleCommand("dumpprofile x");

    // The XML dump is plain text and has to be packed before it can be read; the Base64 dump
    // already has the stored form.
    EXPECT_EQ(lastingPart(ProfileFormat::read(storedText(folder.read("current_profile.xml")))), lastingPart(profile()));
    EXPECT_EQ(lastingPart(ProfileFormat::read(folder.read("current_profile-base64.txt"))), lastingPart(profile()));
}

TEST_F(ProfileStorage, NoUnreadableTextIsLost) {
    const std::string good = stored();
    // The texts break at different stages: Base64, unpacking, or parsing, where some are valid
    // JSON but not an object. The cut one keeps a multiple of four characters, 48 of 100 for
    // instance, so that it is still well-formed Base64 and fails further on.
    const std::vector<std::string> broken{"not Base64!",
                                          "QQ==",
                                          good.substr(0, good.size() / 8 * 4),
                                          storedText("null"),
                                          storedText("[1]"),
                                          storedText(R"("many")"),
                                          storedText("<PlayerData><coins>"),
                                          storedText(R"({"coins":5)")};
    for (const std::string& text : broken) {
        profile().coins = 50;
        settings().setText("profile", text);
        EXPECT_FALSE(hub().loadPlayerData(false)) << text;
        EXPECT_EQ(hub().getCoins(), 50) << "asked to make no new profile, it keeps the live one";
        EXPECT_FALSE(hub().loadPlayerData(true)) << text;
        // A second copy of the same text would shift the numbers that the last loop expects.
        EXPECT_FALSE(hub().loadPlayerData(true)) << "and is kept only once";
        EXPECT_EQ(hub().getCoins(), 0);
        hub().savePlayerData();
        runFrames();
    }
    relaunch();
    EXPECT_TRUE(wasLogged("The stored profile cannot be read"));
    // The first text has no number and the second gets 2, so `broken[1]` is under
    // `profile.unreadable.2`. Reading them after a relaunch shows that the copies last.
    for (int i = 0; i < std::ssize(broken); ++i) {
        EXPECT_EQ(settings().getText(i == 0 ? "profile.unreadable" : "profile.unreadable." + toText(i + 1)), broken[i]);
    }
}

TEST_F(ProfileStorage, AFieldThatCannotBeReadKeepsItsDefaultWithAnErrorAndTheRestLoads) {
    // 2147483648 is one more than the largest 32-bit signed integer. Problems name the field as
    // `tokens` even where the JSON key is `json_tokens`.
    const std::pair<const char*, const char*> cases[] = {
        {R"("coins":1.5)", "coins: expected a whole number, found '1.5'"},
        {R"("coins":2147483648)", "coins: expected a number that fits"},
        {R"("gems":true)", "gems: expected a whole number, found 'true'"},
        {R"("json_tokens":[{"id":"SHOTGUN","value":"x"}])", "tokens.value: expected a whole number"},
        {R"("currentLeagues":{"keys":["HORDE2"],"values":[]})", "currentLeagues: expected a value for every key"},
    };
    for (int i = 0; i < std::ssize(cases); ++i) {
        const auto [field, problem] = cases[i];
        const std::string text =
            storedText(fmt::format(R"({{"saveDataVersion":13,"playerName":"Ada","level":5,"crystals":30,{}}})", field));
        settings().setText("profile", text);
        EXPECT_TRUE(hub().loadPlayerData(true)) << field;
        EXPECT_EQ(hub().getPlayerName(), "Ada");
        EXPECT_EQ(hub().getPlayerLevel(), 5);
        EXPECT_EQ(hub().getCrystals(), 30);
        EXPECT_EQ(hub().getCoins() + hub().getGems() + hub().getTokenCount("SHOTGUN"), 0);
        EXPECT_EQ(hub().getTournamentLeagueIndex("HORDE", 2), 0);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(problem))) << field;
        EXPECT_EQ(settings().getText(i == 0 ? "profile.unreadable" : "profile.unreadable." + toText(i + 1)), text);

        // Nothing here asks for a save, so the load must have requested the one that this frame
        // writes.
        runFrames();
        std::vector<std::string> unreadFields;
        EXPECT_EQ(ProfileFormat::read(stored(), ProfileFormat::Accept::OldXmlToo, &unreadFields).level, 5);
        EXPECT_THAT(unreadFields, testing::IsEmpty()) << "the next save mends it";
    }

    // A download may be the only copy there is, on a new device for one: it too loads all that it can.
    EXPECT_TRUE(hub().setPlayerDataFromBase64(storedText(R"({"saveDataVersion":13,"gems":true,"level":4})")));
    EXPECT_EQ(hub().getPlayerLevel(), 4);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("downloaded profile cannot be read, and keeps its default: gems")));
    // Downloads share the numbering with stored texts: the five cases went up to `.5`, so this
    // copy is under `.6`.
    EXPECT_EQ(settings().getText("profile.unreadable." + toText(std::ssize(cases) + 1)),
              storedText(R"({"saveDataVersion":13,"gems":true,"level":4})"))
        << "kept, since the next save and upload write the default over it";
}

TEST_F(ProfileStorage, ADownloadReplacesTheProfileUnlessItIsBrokenOrAnEarlierStateOfTheSameAccount) {
    const auto download = [](const char* account, int level, int highest) {
        return storedText(fmt::format(R"({{"saveDataVersion":13,"coins":7,"playerSocialNetworkID":"new",
            "lastVerifiedSocialNetworkID":"{}","level":{},"highestCompletedLevelIndex":{}}})",
                                      account, level, highest));
    };
    // The live profile is at level 5 with highest mission 3. For the same account a download may
    // not be lower in either, so 4 and 9 is refused while an equal 5 and 3 is accepted; another or
    // no account is not compared. The XML names no account, so it is refused for its format.
    const std::pair<std::string, bool> cases[] = {{download("me", 4, 9), false},
                                                  {download("me", 5, 2), false},
                                                  {"???", false},
                                                  {storedText(R"([{"level":5}])"), false},
                                                  {storedText("<PlayerData><coins>7</coins></PlayerData>"), false},
                                                  {download("me", 5, 3), true},
                                                  {download("other", 1, -1), true},
                                                  {download("", 1, -1), true}};
    for (const auto& [text, isAccepted] : cases) {
        // Accepted downloads replace the live profile, so the starting point is loaded afresh for
        // each case.
        load(
            R"({"saveDataVersion":13,"coins":1,"lastVerifiedSocialNetworkID":"me","level":5,"highestCompletedLevelIndex":3})");
        const std::string before = stored();

        EXPECT_EQ(hub().setPlayerDataFromBase64(text), isAccepted) << text;
        // An accepted text is stored as it came, at once and without being written anew.
        EXPECT_EQ(stored(), isAccepted ? text : before);
        EXPECT_EQ(hub().getCoins(), isAccepted ? 7 : 1);
        EXPECT_EQ(hub().GetPlayerLastVerifiedSocialNetworkID(), isAccepted ? "new" : "me");
    }
}

TEST_F(ProfileStorage, AResetStartsAgainAsOnTheFirstLaunch) {
    changeEveryFamily();
    runFrames();
    hub().resetPlayerProgress();
    // The stored text is emptied immediately, with no frame in between.
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(hub().getCoins(), 0);
    EXPECT_EQ(hub().getStartingSceneName(), "Intro");
}

TEST_F(ProfileStorage, ClearingLayoutsKeepsOnlyTheGlobalLeaderboards) {
    // The player id is too large for a signed 32-bit integer but fits an unsigned one.
    const LeaderboardLayout layout{{{4'000'000'000u, 2}}, {{4'000'000'000u, LeaderboardStatus::Increase}}};
    for (const int id : {0, 5}) hub().saveLeaderboardLayout(id, layout);
    relaunch();
    EXPECT_EQ(hub().loadLeaderboardLayout(5).playersStatus.at(4'000'000'000u), LeaderboardStatus::Increase);

    hub().clearLeaderboardsLayouts();
    EXPECT_EQ(hub().loadLeaderboardLayout(0).playersPositions.size(), 1u);
    EXPECT_TRUE(hub().loadLeaderboardLayout(5).playersPositions.empty());

    // Valid Base64 that holds no layouts gives an empty layout.
    settings().setText("leaderboards", "AAAA");
    EXPECT_TRUE(hub().loadLeaderboardLayout(0).playersPositions.empty());
}

}  // namespace
}  // namespace corvane
