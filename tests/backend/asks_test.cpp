/*
 * Exercises the client's asks against a backend kept in a file, where other players and direct SQL
 * can prepare or observe its state. An ask is created, filled in and started, and its results are
 * read after frames have run, since completions are normally delivered there. The tests cover that
 * life cycle first, with clearing, throwing handlers and destruction of the client, and then the
 * single services: links, friends, packages, configs, events and the profanity check.
 */
#include "backend/asks/account_asks.h"
#include "backend/asks/data_asks.h"
#include "backend/asks/score_asks.h"
#include "backend/asks/social_asks.h"
#include "backend/backend_test.h"
#include "backend/other_player.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

class Asks : public BackendTest {
protected:
    // Every test starts checked in, and this first install has account 1, which the tests further
    // down rely on.
    Asks() { launchAndCheckIn(); }

    /// The one text of the answer, or "error" and its code.
    std::string redis(const std::string& command, const std::vector<std::string>& arguments = {}, int store = 1) {
        const auto sent = SocialSDK::RedisCommandInvoke(store, command, "TROPHIES", arguments);
        // The answer arrives with a frame; before that the results are not filled in.
        runFrames();
        // The texts are present exactly when the command succeeded, which the access to the first
        // one below depends on.
        EXPECT_EQ(sent->Result_Strings.has_value(), sent->Result_Status);
        return sent->Result_Status ? sent->Result_Strings->at(0) : "error " + std::to_string(sent->Result_ErrorCode);
    }
};

// The ask is taken by value so that the routine's own frame keeps it alive while it is suspended.
// The list is a plain pointer and has to outlive the routine.
Routine noteWhenFinished(std::shared_ptr<EchoAsk> echo, std::vector<std::string>* heard) {
    co_await echo->StartExecution();
    heard->push_back(echo->Result_Label + " " + echo->Result_Message);
}

TEST_F(Asks, TheTrophyHashCountsEveryInstallAndSurvivesALaunch) {
    EXPECT_EQ(redis("HGETALL"), "{}");
    EXPECT_EQ(redis("HINCRBY", {"b", "1"}), "1");
    launchAndCheckIn("tablet");
    // The second install continues from the first one's 1, so the hash belongs to the game and not
    // to a player.
    EXPECT_EQ(redis("HINCRBY", {"b", "1"}), "2");
    EXPECT_EQ(redis("HINCRBY", {"a", "1"}), "1");

    // A word, a sum past the largest 64-bit number (1 is stored already) and a missing amount are
    // refused alike, while an unknown command has a code of its own. The listing below shows that
    // none of them changed a value.
    EXPECT_EQ(redis("HINCRBY", {"a", "one"}), "error 3");
    EXPECT_EQ(redis("HINCRBY", {"a", "9223372036854775807"}), "error 3");
    EXPECT_EQ(redis("HINCRBY", {"a"}), "error 3");
    EXPECT_EQ(redis("FLUSHALL"), "error 2");
    EXPECT_EQ(redis("HGETALL"), "{a=1,b=2}");
    // Another store number leads to a separate hash, which is still empty.
    EXPECT_EQ(redis("HGETALL", {}, 2), "{}");

    EXPECT_EQ(redis("DEL"), "1");
    EXPECT_EQ(redis("HGETALL"), "{}");
}

TEST_F(Asks, ARoutineWaitsForAnAskWhichNeverFinishesInsideTheCall) {
    const auto echo = sdk().CreateAsk<EchoAsk>();
    echo->Label = "label";
    // Letters outside ASCII show that the text comes back with its encoding intact.
    echo->Message = "żółw";
    manager().start(noteWhenFinished(echo, &heard));
    // The routine has run up to its co_await by now, so an ask that finished inside the call would
    // already be heard.
    EXPECT_THAT(heard, IsEmpty());
    runFrames();
    EXPECT_THAT(heard, ElementsAre("label żółw"));
}

TEST_F(Asks, OneStartedByAHandlerWaitsForTheNextFrame) {
    const auto echo = [](EchoAsk&) {};
    const auto second = Callback<EchoAsk&>::unowned([&] { heard.push_back("second"); });
    // The inner ask is started while the first one's completion is being handled. If it were
    // delivered in the same pass, handlers that start asks could keep one frame busy without end.
    SocialSDK::RunAsk<EchoAsk>(echo, Callback<EchoAsk&>::unowned([&] { SocialSDK::RunAsk<EchoAsk>(echo, second); }));
    runFrames();
    EXPECT_THAT(heard, IsEmpty());
    runFrames();
    EXPECT_THAT(heard, ElementsAre("second"));
}

TEST_F(Asks, TheyFailButStillFinishWhenClearedOrCheckedOut) {
    const auto cleared = sdk().CreateAsk<EchoAsk>();
    cleared->StartExecution();
    // The ask has been started but no frame has run, so it is still pending when the table is
    // cleared. It has to finish all the same, or a routine waiting for it would hang.
    sdk().ClearPendingAsks();
    runFrames();
    EXPECT_TRUE(cleared->IsFinished());
    EXPECT_FALSE(cleared->Result_Status);

    sdk().CheckOut();
    const auto refused = ask<GetFriendsAsk>([](auto& get) { get.Label = "kept"; });
    EXPECT_FALSE(refused->Result_Succeded);
    // The label comes back even from a refused ask, so a caller can still tell which request
    // failed.
    EXPECT_EQ(refused->Result_Label, "kept");
}

TEST_F(Asks, AThrowingHandlerAndAStrayCompletionAreLoggedAndLeakNothing) {
    const auto friends = sdk().CreateAsk<GetFriendsAsk>();
    friends->OnFinished.add([] { throw std::runtime_error("boom"); });
    friends->OnFinished.add(Ask::AskFinishedHandler::unowned([&] { heard.push_back("later handler"); }));
    // Started twice, the ask gets two completions. The first takes it out of the pending table and
    // calls the handlers, where the exception keeps the later one from being called. The second
    // finds no ask with that id, which gives the last of the three errors.
    friends->StartExecution().StartExecution();
    runFrames();

    EXPECT_TRUE(friends->IsFinished());
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Serious error"), HasSubstr("boom"),
                                          "Callback_OnGetFriendsComplete: Ask not found with id: " +
                                              std::to_string(friends->AskID())));
    // Counted while `friends` is still held.
    EXPECT_EQ(BaseData::GetAllocatedDataCount(), 1);
}

TEST_F(Asks, ADisposedRecordInputIsRefusedNamingItsParameter) {
    const auto refusal = [](const std::string& parameter) {
        return testing::ThrowsMessage<std::invalid_argument>(testing::StartsWith(parameter + ":"));
    };
    const auto toMany = sdk().CreateAsk<SendMessagesToMany>();
    toMany->Messages.Dispose();
    EXPECT_THAT([&] { toMany->StartExecution(); }, refusal("Messages"));
    const auto friends = sdk().CreateAsk<AddFriendsAsk>();
    friends->Networks.Dispose();
    // The name in the message is that of the parameter, which can differ from the ask's field:
    // here the field is Networks, and in the last case RequestCollection is reported as
    // AskDataCollection.
    EXPECT_THAT([&] { friends->StartExecution(); }, refusal("NetworkDataArray"));
    const auto scores = sdk().CreateAsk<SetScoresAsk>();
    scores->Scores.Dispose();
    EXPECT_THAT([&] { scores->StartExecution(); }, refusal("Scores"));
    const auto rows = sdk().CreateAsk<GetScoresAsk>();
    rows->RequestCollection.Dispose();
    EXPECT_THAT([&] { rows->StartExecution(); }, refusal("AskDataCollection"));
}

TEST_F(Asks, AHandlerMayDestroyTheClient) {
    const auto echo = [](EchoAsk&) {};
    SocialSDK::RunAsk<EchoAsk>(echo, [] { destroyNow(Ref(SocialSDK::Instance()->object())); });
    // This ask is still waiting when the handler of the first destroys the client, so the frames
    // that follow have to cope with both the missing client and its unfinished work.
    SocialSDK::RunAsk<GetFriendsAsk>([](GetFriendsAsk&) {});
    runFrames(2);
    EXPECT_FALSE(SocialSDK::Instance());
}

TEST_F(Asks, LinkingTellsADuplicateFromAConflict) {
    using enum AddNetworkAsk::CalledDelegateType;
    const auto link = [&](uint8_t kind, const std::string& id, bool replace = false) {
        return ask<AddNetworkAsk>(
            [&](auto& add) { add.NetworkType = kind, add.NetworkID = id, add.ForceReplace = replace; });
    };
    // Bob takes his link first, so that the attempt to take it below meets an owner.
    OtherPlayer("bob", backendFile()).takeLink("bob's");

    EXPECT_TRUE(link(3, "mine")->Result_Succeded);
    // The player has a link of kind 3 already, so another id of that kind is a duplicate. The id
    // of kind 1 below is free for this player but belongs to bob, which is a conflict and names
    // him.
    const auto duplicate = link(3, "another");
    EXPECT_EQ(duplicate->Result_CalledDelegateType, FailedDuplicate);
    EXPECT_EQ(duplicate->Result_DuplicateNetworkType, 3);
    const auto conflict = link(1, "bob's");
    EXPECT_EQ(conflict->Result_CalledDelegateType, FailedConflict);
    EXPECT_EQ(conflict->Result_ConflictedPlayer.PlayerName(), "bob");
    EXPECT_FALSE(link(1, "")->Result_Succeded);

    // With ForceReplace the same request that was a duplicate succeeds, and the new id takes the
    // place of the old one.
    EXPECT_TRUE(link(3, "another", true)->Result_Succeded);
    EXPECT_EQ(sdk().GetNetworks().GetArrayElementCopy(0).NetworkId(), "another");
    // A link that belongs to another player cannot be removed from here.
    EXPECT_FALSE(ask<RemoveNetworkAsk>([](auto& r) { r.NetworkType = 1, r.NetworkID = "bob's"; })->Result_Succeded);
    EXPECT_TRUE(ask<RemoveNetworkAsk>([](auto& r) { r.NetworkType = 3, r.NetworkID = "another"; })->Result_Succeded);
    EXPECT_EQ(sdk().GetNetworks().Length(), 0);
}

TEST_F(Asks, FriendsAreFoundByLinkHeardOfAndWrittenTo) {
    const auto notes = [&](const char* what) { return Callback<int>::unowned([=, this] { heard.push_back(what); }); };
    sdk().OnFriendBecameOnline.add(notes("online"));
    sdk().OnFriendBecameOffline.add(notes("offline"));
    sdk().OnFriendStateModified.add(
        Callback<int, const std::string&>::unowned([&](int, const std::string& state) { heard.push_back(state); }));
    OtherPlayer("bob", backendFile()).takeLink("bob's");

    const auto added = ask<AddFriendsAsk>([](AddFriendsAsk& add) {
        SCNetworkData link = SCNetworkData::Construct();
        link.SetNetworkType(ENetworkType::Facebook);
        link.SetNetworkId("bob's");
        add.Networks = SCNetworkData::ConstructArray(1);
        add.Networks.CopyElementToArray(link);
        // Account 1 is the player and 77 is nobody, so of the three requests only bob's link
        // yields a friend.
        add.AccountIDs = {1, 77};
    });
    ASSERT_EQ(added->Result_Friends.Length(), 1);
    {
        // Bob is online for as long as this object lives, so the end of the block is what sends
        // the "offline" note. The temporary one after the block adds the second pair of notes.
        OtherPlayer bob("bob", backendFile());
        bob.setState("in a mission");
        ask<SendMessagesToFriends>(
            [](auto& send) { send.AddMesage("chat", "hello", false), send.AddMesage("chat", "bye", false); });
        EXPECT_EQ(bob.received(), "hello,bye");
    }
    EXPECT_EQ(OtherPlayer("bob", backendFile()).received(), "") << "Live messages are not heard again";
    // Account 2 is bob's. He is offline again by now, and removing him adds no further note.
    ask<RemoveFriendsAsk>([](auto& remove) { remove.AccountIDs = {2}; });
    EXPECT_THAT(heard, ElementsAre("online", "in a mission", "offline", "online", "offline"));
    EXPECT_EQ(ask<GetFriendsAsk>()->Result_Friends.Length(), 0);
}

TEST_F(Asks, RecordsTravelAsJsonInCustomDataAndPackages) {
    const TournamentCustomConfig record{2, "COOP"};
    ask<SetCustomDataAsk<TournamentCustomConfig>>([&](auto& set) { set.SetCustomData(record); });
    ask<SetStateAsk>([](auto& set) { set.NewState = "idle"; });
    ask<SendPackageDataAsk<TournamentCustomConfig>>([&](auto& send) { send.SetPackageContents(record); });
    EXPECT_THAT(sdk().GetCustomDataObject<TournamentCustomConfig>(), Optional(record));

    // The second install is a player of its own, so the record is read back from the backend and
    // not from the client that wrote it. The first player has left, hence the absence checked
    // below.
    launchAndCheckIn("tablet");
    const SCPlayerData player =
        ask<GetPlayerDataAsk>([](auto& get) { get.AccountIDs = {1}; })->Result_Players.GetArrayElementCopy(0);
    EXPECT_EQ(player.CustomData(), R"({"eventLevel":2,"eventType":"COOP"})");
    EXPECT_EQ(player.State(), "idle");
    EXPECT_FALSE(player.IsPresent());

    const auto packages = ask<GetPackagesAsk>([](auto& get) { get.AccountIDs = {1, 2, 77}; });
    // Account 77 does not exist and is left out. Account 2 has sent no package but still gets an
    // entry, whose contents are empty.
    ASSERT_EQ(packages->Result_Packages.Length(), 2);
    EXPECT_THAT(packages->Result_Packages.GetArrayElementCopy(0).GetPackageAsObject<TournamentCustomConfig>(),
                Optional(record));
    EXPECT_FALSE(packages->Result_Packages.GetArrayElementCopy(1).GetPackageAsObject<TournamentCustomConfig>());

    const auto nobodys = sdk().CreateAsk<GetPackagesAsk>();
    nobodys->Label = "nobody";
    // Without account ids there is nothing to request, so this ask finishes inside the call,
    // unlike those that wait for a frame.
    EXPECT_TRUE(nobodys->StartExecution().IsFinished());
    EXPECT_FALSE(nobodys->Result_Succeded);
    EXPECT_EQ(nobodys->Result_Label, "nobody");
    EXPECT_EQ(sdk().Asks().FindAndRemoveAskWithID<GetPackagesAsk>(nobodys->AskID()), nobodys)
        << "Finished without the library, it is still in the pending table";
}

TEST_F(Asks, ConfigsAndEventsComeFromTheirTables) {
    sql(R"(INSERT INTO configs VALUES ('event', '{"eventLevel": 4}', 'digest');
           INSERT INTO events VALUES (1, 'sale', 'over', '', 0, 5), (2, 'sale', 'far', '', 5000000000, 6000000000))");

    const auto configs = ask<GetConfigsAsk>([](auto& get) { get.Names = {"missing", "event"}; });
    // The unknown name is left out of the answer instead of giving an empty entry or failing the
    // request.
    ASSERT_EQ(configs->Result_Configs.Length(), 1);
    EXPECT_EQ(configs->Result_Configs.GetArrayElementCopy(0).GetConfigAsObject<TournamentCustomConfig>()->eventLevel,
              4);

    // The second event starts at 5000000000. An end time one second earlier misses it and the
    // exact second finds it, so the bound is inclusive. The first event is over and appears in
    // neither answer.
    EXPECT_EQ(ask<GetEventsAsk>([](auto& get) { get.EndTime = 4999999999; })->Result_Events.Length(), 0);
    EXPECT_EQ(
        ask<GetEventsAsk>([](auto& get) { get.EndTime = 5000000000; })->Result_Events.GetArrayElementCopy(0).Name(),
        "far");
}

TEST_F(Asks, ProfanityIsStarredOutAsWholeWords) {
    using enum EProfanityCheckResult;
    // Case is ignored, and a word gets as many stars as it has letters: four and five here.
    // "scrap" stays whole although a listed word could sit inside it. For a language without a
    // list the verdict is Unknown and the text is returned unchanged.
    const std::tuple<const char*, std::optional<std::string>, EProfanityCheckResult, const char*> cases[] = {
        {"Damn, you IDIOT!", std::nullopt, Censored, "****, you *****!"},
        {"scrap metal", "en", Safe, "scrap metal"},
        {"damn", "xx", Unknown, "damn"},
    };
    for (const auto& [text, language, verdict, censored] : cases) {
        const auto checked =
            ask<ProfanityCheckAsk>([&](auto& c) { c.StringToCheck = text, c.LanguageCode = language; });
        EXPECT_EQ(checked->Result_ProfanityCheckResult, verdict);
        EXPECT_EQ(checked->Result_CensoredString, censored);
    }
}

}  // namespace
}  // namespace corvane
