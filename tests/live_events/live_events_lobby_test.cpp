/*
 * Drives the main menu's live-events lobby and the shop offers tied to running events. A test
 * replaces the controller's entries, has them read by refreshSchedule, and then opens the lobby
 * through its button or asks the menu for an offer. The order matters, since the entries have no
 * effect until the schedule is read. Tiles, labels and the notice for an empty lobby are looked up
 * by their scene paths.
 */
#include <gmock/gmock.h>

#include "engine/data/yaml.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "live_events/live_events_controller.h"
#include "live_events/live_events_panel_handler.h"
#include "shell/localization/localizer.h"
#include "shop/offers_test.h"
#include "ui/buttons/disableable_button.h"
#include "ui/menu/menu_state_manager.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

/// The clock stands at 2027-01-15 08:00:00.
constexpr std::string_view kRunningHorde =
    R"({eventType: HORDE, tournamentId: 7, startDate: "2027-01-01 00:00:00", endDate: "2027-01-17 10:30:00",
        mapConfig: Config/LiveEvents/HordeDesert})";
constexpr std::string_view kRunningCoop =
    R"({eventType: COOP, tournamentId: 8, startDate: "2027-01-01 00:00:00", endDate: "2027-01-15 09:00:00"})";
constexpr std::string_view kRunningBossFight =
    R"({eventType: BOSSFIGHT, tournamentId: 10, startDate: "2027-01-10 00:00:00", endDate: "2027-01-20 00:00:00"})";
constexpr std::string_view kLaterVersus =
    R"({eventType: VERSUS, tournamentId: 9, startDate: "2027-02-01 00:00:00", endDate: "2027-02-08 00:00:00"})";

class LiveEventsLobby : public OffersTest {
protected:
    LiveEventsLobby() { hub().completeTutorialWithoutUltraBossAnimation(); }

    /// Replaces the schedule's entries; `refreshSchedule` reads them.
    static void scheduleEvents(const std::vector<std::string_view>& entries) {
        // Each entry is followed by a comma, the last one too, which a YAML flow list allows.
        std::string list = "[";
        for (std::string_view entry : entries) list += std::string(entry) + ",";
        list += "]";
        events().events = fromData<std::vector<LiveEvent>>(parseYaml(list, "events"));
    }
    static LiveEventsController& events() { return *LiveEventsController::Instance(); }

    void openLobby() {
        // A failed assertion leaves this helper but not the test that called it, which is how
        // gtest's ASSERT macros work in a void function.
        ASSERT_TRUE(Scenes::load("MainMenu"));
        runFrames(3);
        SceneObject::findByName("EventsButton")->find<Button>()->click();
        runSeconds(0.5f);
    }
    static LiveEventsPanelHandler& lobby() { return *findAny<LiveEventsPanelHandler>(); }

    static std::vector<std::string> tileTitles() {
        std::vector<std::string> titles;
        for (const SceneObject* tile : SceneObject::findByName("LiveEvents/Content/Tiles")->childrenInPlace())
            titles.push_back(tile->findChild("Title")->find<Text>()->text());
        return titles;
    }
    // An object that is switched off is not found by name, so finding the notice means that it is
    // shown.
    static bool showsNotice() { return static_cast<bool>(SceneObject::findByName("LiveEvents/Content/NoEvents")); }
};

TEST_F(LiveEventsLobby, ShowsATileForEachRunningEventWithItsTimeLeft) {
    scheduleEvents({kRunningHorde, kLaterVersus, kRunningCoop});
    events().refreshSchedule();
    openLobby();

    EXPECT_THAT(tileTitles(), ElementsAre("HORDE", "CO-OP"));
    EXPECT_FALSE(showsNotice());
    const auto tiles = SceneObject::findByName("LiveEvents/Content/Tiles")->childrenInPlace();
    // From 15 January 08:00 to 17 January 10:30 is 2 days and 2:30 hours. The co-op event ends
    // within the day, so its label leaves the days out.
    EXPECT_EQ(tiles[0]->findChild("Time/Label")->find<Text>()->text(), "Ends in 2 days 2:30:00");
    EXPECT_EQ(tiles[1]->findChild("Time/Label")->find<Text>()->text(), "Ends in 1:00:00");
    // Only the horde has a match to start.
    EXPECT_TRUE(tiles[0]->findChild("Play")->find<DisableableButton>()->GetState());
    EXPECT_FALSE(tiles[1]->findChild("Play")->find<DisableableButton>()->GetState());
}

// After the language's "in" the days may take another case, and one day another form than several.
TEST_F(LiveEventsLobby, TheTimeLeftNamesTheDaysAsTheLanguageSaysThemAfterItsIn) {
    constexpr std::string_view kADayLeft =
        R"({eventType: HORDE, tournamentId: 7, startDate: "2027-01-01 00:00:00", endDate: "2027-01-16 10:30:00"})";
    // From 15 January to 16 December is 335 days, a count that needs the plural.
    constexpr std::string_view kMonthsLeft =
        R"({eventType: HORDE, tournamentId: 7, startDate: "2027-01-01 00:00:00", endDate: "2027-12-16 10:30:00"})";
    // German shows why the form matters: one day is "Tag", but several after "in" are "Tagen", not
    // "Tage". The expected texts stop after the hours because minutes and seconds change while the
    // cases run. The co-op case has exactly an hour left at the start of the clock, so it shows 0
    // hours only after earlier cases have let time pass; keep it last.
    const struct {
        std::string_view language, event, shown;
    } cases[] = {
        {"en", kADayLeft, "Ends in 1 day 2:"},     {"en", kMonthsLeft, "Ends in 335 days 2:"},
        {"de", kADayLeft, "Endet in 1 Tag 2:"},    {"de", kMonthsLeft, "Endet in 335 Tagen 2:"},
        {"pl", kADayLeft, "Koniec za 1 dzień 2:"}, {"pl", kMonthsLeft, "Koniec za 335 dni 2:"},
        {"es", kADayLeft, "Termina en 1 día 2:"},  {"zhCN", kMonthsLeft, "335天 2:"},
        {"de", kRunningCoop, "Endet in 0:"},
    };
    for (const auto& [language, event, shown] : cases) {
        // The language has to be loaded before the lobby opens, as the labels are built from its
        // strings.
        Localizer::Instance()->loadStrings(std::string(language));
        scheduleEvents({event});
        events().refreshSchedule();
        openLobby();
        const auto tiles = SceneObject::findByName("LiveEvents/Content/Tiles")->childrenInPlace();
        ASSERT_EQ(tiles.size(), 1u) << language;
        // The clock runs on as the menu loads for each case.
        EXPECT_THAT(tiles[0]->findChild("Time/Label")->find<Text>()->text(), StartsWith(shown)) << language;
    }
}

TEST_F(LiveEventsLobby, ReadsTheScheduleAgainWhenNoEventRunsAndSaysSoWhenStillNone) {
    scheduleEvents({kLaterVersus});
    events().refreshSchedule();
    openLobby();
    EXPECT_THAT(tileTitles(), ElementsAre());
    EXPECT_TRUE(showsNotice());

    // An entry that arrived since is found by the next rebuild, since none ran.
    scheduleEvents({kLaterVersus, kRunningHorde});
    // There is no call to refreshSchedule here on purpose: the rebuild itself has to read the
    // entries again, because no event was running.
    lobby().DestroyTiles();
    lobby().ReGenerate();
    runFrames();
    EXPECT_THAT(tileTitles(), ElementsAre("HORDE"));
    EXPECT_FALSE(showsNotice());
}

TEST_F(LiveEventsLobby, ARunningHordeOrBossFightOffersItsGunsWhileTheyAreLocked) {
    passFixedOffers();
    scheduleEvents({kRunningHorde});
    events().refreshSchedule();
    // At 5 the first counter is due. Showing the offer sets it back to 1, whereas the later call
    // that shows nothing leaves it at 5.
    hub().SetMenuEntrancesCounterOffer1(5);
    const std::optional<ShopOffer> offer = MenuStateManager::getShopOfferToDisplay();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->TransactionIdSuffix(), offers().PredefinedOfferAt(20)->TransactionIdSuffix());
    EXPECT_EQ(hub().GetMenuEntrancesCounterOffer1(), 1);

    hub().SetMenuEntrancesCounterOffer1(5);
    // Owning the laser gun is enough to withdraw the horde's offer, although the event still runs
    // and the counter is due.
    hub().AddBoughtSkillId(hub().getSkills()->LaserGun->Id);
    EXPECT_FALSE(MenuStateManager::getShopOfferToDisplay());
    EXPECT_EQ(hub().GetMenuEntrancesCounterOffer1(), 5);

    // A boss fight offers the other two guns the same way, every five entries on the second counter.
    scheduleEvents({kRunningBossFight});
    events().refreshSchedule();
    // The laser gun is still owned at this point, which does not hold back the boss fight's offer.
    // The second counter also goes back to 1 once the offer is shown.
    hub().SetMenuEntrancesCounterOffer2(6);
    const std::optional<ShopOffer> bossesOffer = MenuStateManager::getShopOfferToDisplay();
    ASSERT_TRUE(bossesOffer);
    EXPECT_EQ(bossesOffer->TransactionIdSuffix(), offers().PredefinedOfferAt(21)->TransactionIdSuffix());
    EXPECT_EQ(hub().GetMenuEntrancesCounterOffer2(), 1);
}

}  // namespace
}  // namespace corvane
