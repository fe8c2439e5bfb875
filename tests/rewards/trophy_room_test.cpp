/*
 * Checks what the player sees of trophies: toasts, the menu badge, the room's grid and tiles, and
 * the panels that pay out a claim. The tests spawn prefabs or small scenes written inline, change
 * trophies or skills on the hub, let frames or seconds pass, and read labels and active flags from
 * the scene objects. Fixtures build on one another: the base one reaches the hub, and others add a
 * reward stage, a second stage with a cards panel, or a room with a fixed list of trophies. Time
 * has to run between an action and its check wherever an animation or a layout is involved.
 */
#include "devtools/windows/debug_trophy_room_display.h"
#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "rewards/panels/reward_panel_handler.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "rewards/trophies/trophy_notifications_manager.h"
#include "rewards/trophy_room/achievement_reward_panel.h"
#include "rewards/trophy_room/trophy_room_panel_handler.h"
#include "rewards/trophy_room/trophy_tile_handler.h"
#include "shell/localization/localizer.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/price_list_ids.h"
#include "skills/catalogue/skill.h"
#include "support/catalogue_test.h"
#include "support/text_places.h"

namespace corvane {
namespace {

class TrophyRoom : public CatalogueTest {
protected:
    static CorvaneTrophies& catalogue() { return *hub().getTrophies(); }
    static AssetRef<Trophy> trophy(std::string_view id) { return catalogue().TrophiesDictionary.at(id); }
    // Returns the hub's own queue by reference, so tests can fill it or take ids out while a toast
    // is running.
    static std::vector<std::string>& queue() { return hub().GetTrophiesNotificationsQueue(); }

    /// The first galactic skills of the catalogue, bought.
    static std::vector<AssetRef<Skill>> buyGalacticSkills(int count) {
        std::vector<AssetRef<Skill>> bought;
        for (const auto& [id, skill] : hub().getSkills()->SkillsDictionary) {
            if (std::ssize(bought) == count) break;
            // Skills on another price list are passed over. When the catalogue holds fewer matches
            // than asked for, the result is shorter than count, so a caller that depends on the
            // number checks the size.
            if (skill->UpgradePrices != PriceListIds::LIST_PRICE_GALACTIC) continue;
            hub().AddBoughtSkillId(id);
            bought.push_back(skill);
        }
        return bought;
    }
    // Adds up the cards held for these skills, which lets a test see a claim's payout whichever of
    // the skills received it.
    static int tokensOf(const std::vector<AssetRef<Skill>>& skills) {
        int sum = 0;
        for (const AssetRef<Skill>& skill : skills) sum += hub().getTokenCount(skill->Id);
        return sum;
    }
};

TEST_F(TrophyRoom, ToastsComeOneAfterAnotherAndEachTakesTheHeadOfTheQueueWhenItEnds) {
    const Ref<TrophyNotificationsManager> toasts =
        spawn("{from: Prefabs/Managers/TrophyToasts}")->find<TrophyNotificationsManager>();
    const Ref<SceneObject> toast = toasts->object().findChild("Toast");
    // The first id is not in the catalogue. It must leave the queue without using up a toast, or
    // the task behind it would have to wait.
    queue() = {"TROPHY_NO_LONGER_MADE", "TASK_KILLS", "TROPHY_EXCHANGE", "TROPHY_RAMPAGE"};
    toasts->showNotificationsIfNecessary();

    runSeconds(1);
    EXPECT_TRUE(toast->isActive());
    EXPECT_TRUE(toasts->isShowing()) << "the unknown id's place is taken by the toast after it";
    EXPECT_THAT(queue(), testing::ElementsAre("TASK_KILLS", "TROPHY_EXCHANGE", "TROPHY_RAMPAGE"));
    EXPECT_EQ(toast->findChild("Header/Label")->find<Text>()->text(), Localizer::text("TAKS_ENDED"));
    // A shown id stays queued until its toast ends, and then the head goes, whatever it is: the task's claim takes
    // its id out meanwhile, so the trophy after it loses its toast.
    std::erase(queue(), "TASK_KILLS");

    // The task's toast ends in this span and removes the head, by now TROPHY_EXCHANGE, so the next
    // toast to show is TROPHY_RAMPAGE.
    runSeconds(4.5f);
    EXPECT_THAT(queue(), testing::ElementsAre("TROPHY_RAMPAGE"));
    EXPECT_TRUE(toasts->isShowing());
    // Enough for the last toast to run out, after which the queue is empty and the toast object is
    // switched off.
    runSeconds(5);
    EXPECT_TRUE(queue().empty());
    EXPECT_FALSE(toasts->isShowing());
    EXPECT_FALSE(toast->isActive());

    // The developer's preview, too, takes the head when it ends.
    queue() = {"TROPHY_RAMPAGE"};
    // The key is held down over a frame, so that the frame's input check sees it, and let go
    // before the preview runs on.
    InputFeed::keyDown(Key::O);
    runFrames();
    InputFeed::keyUp(Key::O);
    EXPECT_TRUE(toasts->isShowing());
    runSeconds(5.5f);
    EXPECT_TRUE(queue().empty());
    EXPECT_FALSE(toasts->isShowing());
}

TEST_F(TrophyRoom, ATaskToastSaysSoAndShowsNoEmblem) {
    const Ref<TrophyNotificationsManager> toasts =
        spawn("{from: Prefabs/Managers/TrophyToasts}")->find<TrophyNotificationsManager>();
    queue() = {"TASK_KILLS"};
    toasts->showNotificationsIfNecessary();
    runSeconds(1);
    const Ref<SceneObject> toast = toasts->object().findChild("Toast");
    EXPECT_EQ(toast->findChild("Header/Label")->find<Text>()->text(), Localizer::text("TAKS_ENDED"));
    // Just the picture component is disabled; the check says nothing about the Emblem object
    // around it.
    EXPECT_FALSE(toast->findChild("Emblem")->find<Image>()->isEnabled());
}

TEST_F(TrophyRoom, TheBadgeCountsTrophiesReadyToClaimButNotTasks) {
    const Ref<SceneObject> badge = spawn("{name: Canvas, Canvas: {}, children: [{from: Prefabs/Menu/TrophyBadge}]}");
    const Ref<SceneObject> mark = badge->findChild("TrophyBadge/Mark");
    // Looks the label up at each call, so every count is the text as it stands at that moment.
    const auto count = [&] { return mark->findChild("Badge/Label")->find<Text>()->text(); };
    runFrames();
    EXPECT_FALSE(mark->isActive());

    TrophiesManager::SetTrophyProgressToCompleted(catalogue().ChangePlayerName);
    EXPECT_EQ(count(), "2");  // with the trophy for a first trophy
    // Brings the number of ready trophies past one digit, where the label stops counting and shows
    // "9+".
    for (const auto& [id, entry] : catalogue().TrophiesDictionary) TrophiesManager::SetTrophyProgressToCompleted(entry);
    EXPECT_EQ(count(), "9+");

    for (const auto& [id, entry] : catalogue().TrophiesDictionary) {
        // Tasks are left unclaimed on purpose: one that is ready must not keep the mark lit once
        // the trophies themselves are claimed.
        if (entry->IsReadyToClaim() && !entry->isDailyTask) TrophiesManager::ClaimTrophy(entry);
    }
    EXPECT_FALSE(mark->isActive());
}

TEST_F(TrophyRoom, AClaimGivesCardsUpToAllLevelsOfEachSkillWhateverItHoldsAndGemsForTheRest) {
    const AssetRef<Trophy> silver = trophy("TROPHY_KILL_ENEMIES_SILVER");
    const int cards = silver->Tier->TokensRewarded;
    // The skill below is left missing a single card, so a claim of one card could not tell a limit
    // by missing cards from a limit by all levels.
    ASSERT_GT(cards, 1);
    // With no skill to take the cards, each card turns into one gem.
    EXPECT_EQ(AchievementRewardPanel::SetCardsForCardPanel(*silver).gems, cards) << "no galactic skill is unlocked";

    // A skill that misses one card still takes as many as all its levels cost.
    const std::vector<AssetRef<Skill>> skills = buyGalacticSkills(1);
    ASSERT_EQ(skills.size(), 1u);
    // The skill's whole cost covers the claim, so by the limit under test it can take all the
    // cards and no gems are left over.
    ASSERT_GE(skills[0]->GetAmountOfTokensNeededToMax(), cards);
    // Leaves exactly one card missing. A limit by missing cards would give 1 card and turn the
    // rest into gems.
    hub().addTokens(skills[0]->Id, skills[0]->GetAmountOfMissingTokens() - 1);
    ASSERT_EQ(skills[0]->GetAmountOfMissingTokens(), 1);
    TrophyCards given = AchievementRewardPanel::SetCardsForCardPanel(*silver);
    EXPECT_EQ(given.gems, 0);
    ASSERT_EQ(given.skills.size(), 1u);
    EXPECT_EQ(given.skills[0].second, cards);

    // A secret trophy pays its tier's secret number.
    const AssetRef<Trophy> secret = trophy("TROPHY_SILENT_BOSS");
    ASSERT_NE(secret->AmountOfTrophiesToUnlock, 0);
    given = AchievementRewardPanel::SetCardsForCardPanel(*secret);
    // How the payout splits between cards and gems depends on the skill, so the two are added up
    // and the sum is compared.
    int total = given.gems;
    for (const auto& [skill, amount] : given.skills) total += amount;
    EXPECT_EQ(total, secret->Tier->TokensRewardedSecret);
}

// Asking twice for the overlay must leave one display on the hub, not two. The command with 0
// takes it away again, which is checked after a frame has run.
TEST_F(TrophyRoom, TheDeveloperOverlayComesAndGoesOnTheHub) {
    TrophiesManager::DebugListTrophyProgress("1");
    TrophiesManager::DebugListTrophyProgress("1");
    EXPECT_EQ(hub().object().findAll<DebugTrophyRoomDisplay>().size(), 1u);
    TrophiesManager::DebugListTrophyProgress("0");
    runFrames();
    EXPECT_FALSE(hub().object().find<DebugTrophyRoomDisplay>());
}

TEST_F(TrophyRoom, TheWeaponChestPanelNamesItsChestWhileShown) {
    // The chest is a sibling of the announcement and starts inactive, so it does not follow the
    // announcement's active flag by itself; the handler reaches it through the path ../Chest3D and
    // has to switch it both ways.
    const Ref<SceneObject> panel = spawn(R"({name: Canvas, Canvas: {}, children: [{name: Chest3D, active: false,
        rect: fill}, {name: Announcement, active: false, rect: fill, UltraBossRewardsPanelHandler: {WeaponChest3DPanel:
        ../Chest3D, ChestReward: ./Reward}, children: [{name: Reward, active: false, rect: fill,
        UltraBossRewardsPanelReward: {RewardText: ./Text}, children: [{name: Text, from: Prefabs/UI/Label}]}]}]})");
    const Ref<SceneObject> announcement = panel->findChild("Announcement");
    // Activation alone starts the panel: no method is called, yet the chest appears and the text
    // is filled in.
    announcement->setActive(true);
    EXPECT_TRUE(panel->findChild("Chest3D")->isActive());
    EXPECT_EQ(announcement->findChild("Reward/Text")->find<Text>()->text(), Localizer::text("WEAPON_CHEST"));
    announcement->setActive(false);
    EXPECT_FALSE(panel->findChild("Chest3D")->isActive());
}

class TrophyRewards : public TrophyRoom {
protected:
    // Sets up a claim with a collection chest in front of it. This stage names no cards panel, so
    // the claim's cards go to the hub without one being opened. One galactic skill is bought
    // beforehand, because otherwise the claim would pay gems and there would be no cards to count.
    TrophyRewards() {
        addManager("SoundConfig");
        addManager("AudioManager");
        stage = spawn(R"({name: Canvas, Canvas: {}, children: [{name: RewardPanel, from: Prefabs/Screens/RewardPanel,
            children: [{name: Trophy, active: false, rect: fill, AchievementRewardPanel: {rewardPanel: ..,
            rewardDescriptionHeader: ./Reason}, children: [{name: Reason, from: Prefabs/UI/Label}]}]}]})");
        panel = stage->findChild("RewardPanel/Trophy")->find<AchievementRewardPanel>();
        galactic = buyGalacticSkills(1);
        claimed = trophy("TROPHY_KILL_ENEMIES_BRONZE");
        collection = hub().getSkills()->SpaceSword;
    }

    Ref<SceneObject> stage;
    Ref<AchievementRewardPanel> panel;
    // The skills that can receive the claim's cards; tokensOf over them is the measure of whether
    // the payout has happened.
    std::vector<AssetRef<Skill>> galactic;
    AssetRef<Trophy> claimed;
    // The skill that comes out of the chest, not yet bought when a test starts.
    AssetRef<Skill> collection;
};

TEST_F(TrophyRewards, ACollectionComesOutOfTheChestBeforeTheClaimsCards) {
    panel->ShowCollectionAndTrophyReward(collection, claimed, "For 1 bronze trophy");
    runSeconds(2);
    // The chest is still closed here, and the claim's cards wait behind it.
    EXPECT_EQ(tokensOf(galactic), 0);
    panel->rewardPanel->TapToOpenClicked();
    runSeconds(6);
    // Opening the chest is followed by a wait for its animation; continuing then grants the cards
    // and closes the panel.
    panel->rewardPanel->ContinueClicked();

    EXPECT_FALSE(collection->IsLocked());
    EXPECT_EQ(tokensOf(galactic), claimed->Tier->TokensRewarded);
    EXPECT_FALSE(panel->object().isActive());
}

TEST_F(TrophyRewards, TheClaimsCardsAreGrantedOnceWhenTheSceneGoesBeforeContinue) {
    const int cards = claimed->Tier->TokensRewarded;
    // Ids are copied as strings, so the checks after the relaunch can ask the new hub by id and
    // need no reference from before it.
    const std::string skillId = collection->Id;
    const std::string galacticId = galactic.front()->Id;
    panel->ShowCollectionAndTrophyReward(collection, claimed, "For 1 bronze trophy");
    runSeconds(1);
    // The scene goes while the chest is unopened. The waiting cards must still be granted, as
    // nothing would be left to grant them later.
    destroy(stage);
    runFrames();
    EXPECT_EQ(tokensOf(galactic), cards);
    // The same number after a new load shows that the cards were kept and not paid a second time.
    // The collection skill was never taken out of its chest, so it is not among the bought ones.
    relaunch();
    EXPECT_EQ(hub().getTokenCount(galacticId), cards) << galacticId;
    EXPECT_FALSE(contains(hub().GetBoughtSkillsIds(), skillId));
}

/// A stage that has a cards panel too.
class TrophyRewardsWithCards : public TrophyRewards {
protected:
    TrophyRewardsWithCards() {
        // Builds a second stage beside the inherited one. Cards sits next to RewardPanel, two
        // levels above the Trophy object, hence ../../Cards.
        withCards = spawn(R"({name: Canvas, Canvas: {}, children: [{name: Cards, from: Prefabs/Screens/CardsGiving},
            {name: RewardPanel, from: Prefabs/Screens/RewardPanel, children: [{name: Trophy, active: false, rect: fill,
            AchievementRewardPanel: {rewardPanel: .., cardsGivingPanel: ../../Cards, rewardDescriptionHeader: ./Reason},
            children: [{name: Reason, from: Prefabs/UI/Label}]}]}]})");
        owned = withCards->findChild("RewardPanel/Trophy")->find<AchievementRewardPanel>();
    }

    /// The panel is gone, it opened no cards panel, and the claim's cards that waited behind the chest were given.
    void expectGoneWithTheCardsGiven() {
        EXPECT_FALSE(owned->object().isActive());
        EXPECT_FALSE(withCards->findChild("Cards")->isActive());
        EXPECT_EQ(tokensOf(galactic), claimed->Tier->TokensRewarded);
    }

    Ref<SceneObject> withCards;
    // The reward panel that knows the Cards object. The inherited panel belongs to the other
    // stage, so tests of this fixture use this one.
    Ref<AchievementRewardPanel> owned;
};

TEST_F(TrophyRewardsWithCards, AnOwnedCollectionSkillIsNotGivenAgainButTheClaimsCardsAre) {
    // Bought before the panel is shown, so the chest has nothing to give: the panel closes without
    // a tap, and the cards are granted at once.
    hub().AddBoughtSkillId(collection->Id);
    owned->ShowCollectionAndTrophyReward(collection, claimed, "For 1 bronze trophy");
    runFrames();
    expectGoneWithTheCardsGiven();
}

TEST_F(TrophyRewardsWithCards, AChestThatOpensOnASkillOwnedMeanwhileClosesTheSameWay) {
    owned->ShowCollectionAndTrophyReward(collection, claimed, "For 1 bronze trophy");
    runSeconds(2);
    // The skill becomes owned while the chest already waits for its tap, so the check made on
    // showing came too early and opening has to deal with it.
    hub().AddBoughtSkillId(collection->Id);
    owned->SetReward(collection, "For 1 bronze trophy");
    owned->rewardPanel->TapToOpenClicked();
    // No continue is pressed: the panel is expected to close by itself once the chest has opened.
    runSeconds(6);
    expectGoneWithTheCardsGiven();
}

/// The room on its own, with a short list of trophies.
class TrophyRoomGrid : public TrophyRoom {
protected:
    // Opens the room with the given asset paths in place of the prefab's list. Doubled braces come
    // out as single ones in the scene text, and {0} takes the paths. Frames run before it returns,
    // so callers can measure places straight away.
    Ref<TrophyRoomPanelHandler> openRoom(std::string_view trophies) {
        const Ref<SceneObject> canvas = spawn(
            formatText("{{name: Canvas, Canvas: {{}}, children: [{{from: Prefabs/Menu/TrophyRoomPanel, active: true, "
                       "TrophyRoomPanelHandler: {{DisplayedTrophies: [{0}]}}}}]}}",
                       trophies));
        runFrames(2);
        return canvas->findInChildren<TrophyRoomPanelHandler>();
    }

    // Eleven trophies, with the legacy one, TrophyEveryEvent, in fifth place. Tests rely on this
    // order: once it is hidden, TrophyRampage moves up into the fifth place.
    static constexpr std::string_view kTenAndALegacy =
        "Config/Trophies/TrophyFinishTutorial, Config/Trophies/TrophyKillEnemiesBronze, "
        "Config/Trophies/TrophyCollectCoinsBronze, Config/Trophies/TrophyReviveTwice, "
        "Config/Trophies/TrophyEveryEvent, Config/Trophies/TrophyRampage, Config/Trophies/TrophyKillEnemiesSilver, "
        "Config/Trophies/TrophyOnslaught, Config/Trophies/TrophyKillEnemiesGold, Config/Trophies/TrophyKillElites, "
        "Config/Trophies/TrophySoManyKills";
};

TEST_F(TrophyRoomGrid, PlacesTrophiesThreeToAColumnAndHidesALegacyOneThatNobodyHolds) {
    const Ref<TrophyRoomPanelHandler> room = openRoom(kTenAndALegacy);
    const auto& places = room->containers();
    ASSERT_EQ(places.size(), 10u);
    const float width = places[0]->rect()->width();
    // Ten trophies at three to a column fill three columns and start a fourth, so the content is 4
    // widths wide.
    EXPECT_EQ(room->object().findChild("Content/Grid/Viewport/Tiles")->find<UiRect>()->sizeDelta().x, 4 * width);
    // The fifth place is the middle of the second column.
    EXPECT_EQ(places[4]->rect()->anchoredPosition(), Vec2(width * 1.5f, -places[0]->rect()->height()));
    EXPECT_EQ(places[4]->Trophy->Id, "TROPHY_RAMPAGE");
}

TEST_F(TrophyRoomGrid, ALegacyTrophyThatIsHeldIsShownLikeAnyOther) {
    // Written straight to the hub, because TrophiesManager ignores progress for a legacy trophy.
    hub().SetTrophyProgress(*trophy("TROPHY_EVERY_EVENT"), 1);
    EXPECT_EQ(openRoom(kTenAndALegacy)->containers().size(), 11u);
}

TEST_F(TrophyRoomGrid, TilesShowWhatIsLeftToDoAndWhatIsLocked) {
    TrophiesManager::AddTrophyProgress(trophy("TROPHY_KILL_ENEMIES_BRONZE"), 25);
    const Ref<TrophyRoomPanelHandler> room = openRoom(kTenAndALegacy);
    // Finds a tile by its trophy's id and not by position. An id without a place throws and fails
    // the test, since there is no object to return a reference to.
    const auto tileOf = [&](std::string_view id) -> SceneObject& {
        for (const Ref<TrophyTileContainer>& place : room->containers()) {
            if (place->Trophy->Id == id) return place->GetTrophyTile()->object();
        }
        throw std::runtime_error("no place");
    };
    SceneObject& kills = tileOf("TROPHY_KILL_ENEMIES_BRONZE");
    EXPECT_TRUE(kills.findChild("Progress")->isActive());
    EXPECT_EQ(kills.findChild("Progress/Label")->find<Text>()->text(), "25/100");

    SceneObject& once = tileOf("TROPHY_FINISH_TUTORIAL");
    // A trophy achieved in one go has no count to show, and without any progress it offers no
    // claim.
    EXPECT_FALSE(once.findChild("Progress")->isActive());
    EXPECT_FALSE(once.findChild("Claim")->isActive());

    SceneObject& locked = tileOf("TROPHY_REVIVE_TWICE");
    // The lock stands in for the picture, and the text tells what it takes to open the trophy,
    // here a 5.
    EXPECT_TRUE(locked.findChild("Emblem/Lock")->isActive());
    EXPECT_FALSE(locked.findChild("Emblem/Picture")->isActive());
    EXPECT_TRUE(contains(locked.findChild("About")->find<Text>()->text(), "5"));
}

// In every language, each trophy's name, description and progress stay in their places on its tile, on the way and
// ready to claim, and the description keeps clear of the claim button.
TEST_F(TrophyRoom, EveryTrophysTextsStayInTheirPlacesInEveryLanguage) {
    const Ref<TrophyTileHandler> tile = spawn("{name: Canvas, Canvas: {}, children: [{from: Prefabs/Menu/TrophyTile}]}")
                                            ->findInChildren<TrophyTileHandler>();
    // Puts a trophy on the one shared tile and lets a frame run before measuring, so the faults
    // found belong to the new texts and not to the trophy shown before.
    const auto faultsOf = [&](const AssetRef<Trophy>& shown) {
        tile->SetTrophy(shown);
        tile->Refresh();
        runFrames();
        return unreadableTexts(tile->object());
    };
    // A copy and not a reference: the second half of each round raises these counts, and the next
    // language has to start from the first ones.
    const OrderedMap<AssetRef<TrophyTier>, int> claimedAtFirst = hub().FinishedTrophiesAmount;
    for (const LanguageName& language : Localizer::GetSupportedLocales().values()) {
        Localizer::Instance()->loadStrings(language.ShortName);
        hub().FinishedTrophiesAmount = claimedAtFirst;
        // The previous language left trophies completed; without the reset, the tiles measured as
        // on the way would show them ready to claim.
        for (const auto& [id, shown] : catalogue().TrophiesDictionary) hub().ResetTrophyProgress(id);
        // On the way, and the locked ones with what it takes to open them.
        for (const auto& [id, shown] : catalogue().TrophiesDictionary) {
            if (shown->isDailyTask) continue;
            EXPECT_THAT(faultsOf(shown), testing::IsEmpty()) << language.ShortName << " " << id << " on the way";
        }
        // Reaching the target is what readies a trophy, once enough of its tier have been claimed to open it. No
        // trophy that is no longer made is readied.
        for (const auto& [id, shown] : catalogue().TrophiesDictionary) {
            if (shown->isDailyTask || shown->Legacy) continue;
            int& claimed = hub().FinishedTrophiesAmount[shown->Tier];
            // Raises the tier's count when it is too low and never lowers it: with 5 needed, 2
            // becomes 5 and 7 stays 7. It has to come before the completion, which a locked trophy
            // ignores.
            claimed = std::max(claimed, shown->AmountOfTrophiesToUnlock);
            TrophiesManager::SetTrophyProgressToCompleted(shown);
            ASSERT_TRUE(shown->IsReadyToClaim()) << id;
            EXPECT_THAT(faultsOf(shown), testing::IsEmpty()) << language.ShortName << " " << id << " ready to claim";
            // Confirms that the button was showing, so the texts were measured in the tighter
            // layout that leaves room for it.
            EXPECT_TRUE(tile->object().findChild("Claim")->isActive()) << id;
        }
    }
}

TEST_F(TrophyRoomGrid, TheShareHintFitsItsBubbleInEveryLanguage) {
    const Ref<SceneObject> bubble =
        openRoom(kTenAndALegacy)->object().findChild("Content/Grid/Viewport/Tiles/Hint/Bubble");
    // Switches on the bubble's parent, the Hint object, so that the text is measured as part of an
    // active scene.
    bubble->parent()->setActive(true);
    Text& hint = *bubble->findInChildren<Text>();
    for (const LanguageName& language : Localizer::GetSupportedLocales().values()) {
        Localizer::Instance()->loadStrings(language.ShortName);
        // The text is fetched anew after the strings are loaded, because one set earlier would
        // stay in the previous language.
        hint.setText(Localizer::text("TROPHY_SHARE_HINT"));
        runFrames();
        EXPECT_THAT(unreadableTexts(*bubble), testing::IsEmpty()) << language.ShortName;
    }
}

TEST_F(TrophyRoomGrid, EveryFewCompletedTrophiesCountTowardsAnOfferThoughAnOwnedWeaponKeepsItAway) {
    hub().tutorialTrophyRoomCompleted() = true;
    // Owning this weapon keeps the offer from opening, while the completed trophies are still
    // counted towards it.
    hub().AddBoughtSkillId(hub().getSkills()->MachineGun->Id);
    for (const char* id : {"TROPHY_RAMPAGE", "TROPHY_ONSLAUGHT"})
        TrophiesManager::SetTrophyProgressToCompleted(trophy(id));
    const Ref<TrophyRoomPanelHandler> room = openRoom(kTenAndALegacy);
    // Two, and the trophy for a first trophy.
    EXPECT_EQ(hub().GetTrophyOfferShownAmount(), 3);
    // Opening the room again with nothing newly completed must not count the same three trophies
    // twice, nor move on to the second offer's counter.
    room->object().setActive(false);
    room->object().setActive(true);
    EXPECT_EQ(hub().GetTrophyOfferShownAmount(), 3);
    EXPECT_EQ(hub().GetTrophy2OfferShownAmount(), 0);
}

}  // namespace
}  // namespace corvane
