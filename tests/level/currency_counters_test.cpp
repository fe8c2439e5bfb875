/*
 * Checks the currency counters at the top of the screen: how they slide in and out, count up when
 * crystals land, roll down when gems are spent and shake when there are too few. The tests drive
 * the handlers directly, let time pass with runSeconds and read the displayed text and the panel's
 * place. Several change the time scale to tell what follows game time from what follows real time.
 * The counters must have started before their slides work, which the fixture sees to.
 */
#include "engine/ui/text.h"
#include "level/pickups/balance_gameplay_handlers.h"
#include "level/pickups/crystals_gameplay_handler.h"
#include "support/game_test.h"

namespace corvane {
namespace {

class CurrencyCounters : public GameTest {
protected:
    CurrencyCounters() {
        // The balance is set before the counters are spawned, so that the gem counter starts at
        // 12.
        profile().gems = 12;
        spawn("{tag: MainCamera, at: [0, 20, 0], turn: [90, 0, 0], Camera: {}}");
        spawn("{Canvas: {}, children: [{from: Prefabs/Hud/CurrencyCounters}]}");
        runFrames(2);
    }

    static Text& number(const Component& counter) { return *counter.findInChildren<Text>(); }
    /// Of its middle above the top edge, in its own heights.
    static float height(const Component& counter) {
        // A parked counter reads 0.55: its lower edge is 0.05 of its height above the screen's top
        // edge. In view it reads -0.5, with its upper edge flush with the screen's.
        const UiRect& panel = *counter.find<UiRect>();
        return panel.anchoredPosition().y / panel.height();
    }
};

TEST_F(CurrencyCounters, ACrystalFliesToItsCounterWhichLeavesThreeRealSecondsAfterTheLast) {
    CrystalsGameplayHandler& crystals = *findAny<CrystalsGameplayHandler>();
    EXPECT_NEAR(height(crystals), 0.55f, 0.001f);
    crystals.tweenCrystals({}, 7, 0);
    const Ref<SceneObject> flying = SceneObject::findByName("FlyingCrystal");
    EXPECT_NEAR(distance(flying->localPosition(), {}), 0, 0.1f);
    runSeconds(1);
    // The amount is added on arrival, not at launch: nothing shows after one second, and all 7
    // after two.
    EXPECT_EQ(number(crystals).text(), "0");
    runSeconds(1);
    EXPECT_EQ(number(crystals).text(), "7");
    EXPECT_NEAR(distance(flying->position(), crystals.object().findChild("Icon")->position()), 0, 0.1f);

    // The wait runs on through a pause; the slide itself waits for the game to go on.
    crystals.tweenCrystals({}, 5, 3);
    runSeconds(1.5f);
    Time::setScale(0);
    runSeconds(2.5f);
    EXPECT_EQ(number(crystals).text(), "12");
    EXPECT_NEAR(height(crystals), -0.5f, 0.001f);
    // The counter is still in view after 4 real seconds. The wait ends during the fifth, but the
    // time scale is 0, so the slide out is carried through after the scale is back at 1.
    runSeconds(1);
    EXPECT_NEAR(height(crystals), -0.5f, 0.001f);
    Time::setScale(1);
    runSeconds(0.6f);
    EXPECT_NEAR(height(crystals), 0.55f, 0.001f);
}

TEST_F(CurrencyCounters, ACachePickedUpDuringAFlightTakesItOverAndItsCrystalsArrive) {
    CrystalsGameplayHandler& crystals = *findAny<CrystalsGameplayHandler>();
    crystals.tweenCrystals({}, 7, 0);
    const Ref<SceneObject> flying = SceneObject::findByName("FlyingCrystal");
    runSeconds(0.5f);
    crystals.tweenCrystals({}, 5, 1);
    runSeconds(1);
    // The second pickup starts the flight afresh: 1.5 seconds after the first launch nothing has
    // landed, and half a second later 7 and 5 arrive together as 12.
    EXPECT_EQ(number(crystals).text(), "0");
    EXPECT_TRUE(flying->isActive());
    runSeconds(0.5f);
    EXPECT_EQ(number(crystals).text(), "12");
    EXPECT_FALSE(flying->isActive());
}

TEST_F(CurrencyCounters, SlideToThePlacesPreparedAtTheirFirstActivationAndNotBefore) {
    CrystalsGameplayHandler& crystals = *findAny<CrystalsGameplayHandler>();
    UiRect& panel = *crystals.find<UiRect>();
    const float parked = panel.anchoredPosition().y;
    panel.setSize({panel.width(), panel.height() * 2});
    crystals.ShowCurrencyCounter();
    runSeconds(0.6f);
    // The places keep the height the panel had at the start. With a height of 100 it was parked at
    // 55 and slides to -50, although the doubled height would now give -100.
    EXPECT_NEAR(panel.anchoredPosition().y, -parked / 0.55f * 0.5f, 0.001f);
    crystals.HideCounter();
    runSeconds(0.6f);
    EXPECT_NEAR(panel.anchoredPosition().y, parked, 0.001f);

    // A counter that has not started yet has no slides to run.
    const Ref<SceneObject> later = spawn("{active: false, children: [{from: Prefabs/Hud/CurrencyCounters}]}");
    const Ref<GemsGameplayHandler> gems = later->findInChildren<GemsGameplayHandler>(Search::InactiveToo);
    UiRect& gemsPanel = *gems->find<UiRect>();
    const Vec2 before = gemsPanel.anchoredPosition();
    // Neither call leaves a slide behind, so the activation below simply parks the counter at 0.55
    // of its height and leaves x alone.
    gems->HideCounter();
    gems->ShowCurrencyCounter();
    later->setActive(true);
    runSeconds(0.6f);
    EXPECT_NEAR(gemsPanel.anchoredPosition().y, gemsPanel.height() * 0.55f, 0.001f);
    EXPECT_EQ(gemsPanel.anchoredPosition().x, before.x);
}

TEST_F(CurrencyCounters, CrystalsReachTheProfileOnlyAtTheEnd) {
    CrystalsGameplayHandler& crystals = *findAny<CrystalsGameplayHandler>();
    const int before = hub().getCrystals();
    crystals.tweenCrystals({}, 7, 2);
    crystals.tweenCrystals({}, 9, 4);
    // The call for cache 4 is refused with an error, so its 9 crystals are missing from the payout
    // below: 7 are added, not 16.
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_EQ(hub().getCrystals(), before);

    crystals.AddCrystalsIfCollected();
    EXPECT_EQ(hub().getCrystals(), before + 7);
    EXPECT_TRUE(hub().isCrystalsCollected(hub().getSessionLevel(), 2));
    EXPECT_FALSE(hub().isCrystalsCollected(hub().getSessionLevel(), 1));
}

TEST_F(CurrencyCounters, FollowTheirOwnBalanceAndRollDownOnGameTimeWhenItIsSpent) {
    const Text& gems = number(*findAny<GemsGameplayHandler>());
    hub().spendGems(5);
    // The new balance shows at once; the roll then starts over from the old 12 and comes back down
    // to 7.
    EXPECT_EQ(gems.text(), "7");
    runFrames(2);
    EXPECT_EQ(gems.text(), "11");
    runSeconds(1);
    EXPECT_EQ(gems.text(), "7");

    // It rolls on game time: slowed down to a quarter, a tenth of its second has gone after 0.4 s.
    Time::setScale(0.25f);
    hub().spendGems(6);
    EXPECT_EQ(gems.text(), "1");
    runSeconds(0.4f);
    // A steady roll from 7 to 1 would stand at 6.4 after a tenth of its time. Showing 5 already
    // means it falls faster at the start.
    EXPECT_EQ(gems.text(), "5");
    Time::setScale(1);
    runSeconds(1.1f);
    EXPECT_EQ(gems.text(), "1");

    hub().AddUsableRevives(3);
    EXPECT_EQ(number(*findAny<UsableRevivesGameplayHandler>()).text(), std::to_string(hub().getUsableRevives()));
    EXPECT_EQ(gems.text(), "1");
}

TEST_F(CurrencyCounters, ShakeOneAtATimeAndSettleWhereTheyWere) {
    GemsGameplayHandler& gems = *findAny<GemsGameplayHandler>();
    const Text& text = number(gems);
    const Vec3 place = text.object().localPosition();
    gems.ShowLackOfCurrency();
    EXPECT_EQ(text.color().g, 0);
    runSeconds(1);
    gems.ShowLackOfCurrency();
    // A new shake would have turned the number red at once, with green at 0. It stays at 1, so the
    // second call was ignored while the first shake was still running.
    EXPECT_EQ(text.color().g, 1);
    runSeconds(0.3f);
    EXPECT_NEAR(distance(text.object().localPosition(), place), 0, 0.001f);
    EXPECT_EQ(text.object().localScale(), Vec3::one());

    // A later shake starts from where the first one found the number, wherever it has been put since.
    text.object().setLocalPosition(place + Vec3{5, 0, 0});
    text.object().setLocalScale(Vec3::one() * 2);
    gems.ShowLackOfCurrency();
    runSeconds(1.3f);
    EXPECT_NEAR(distance(text.object().localPosition(), place), 0, 0.001f);
    EXPECT_EQ(text.object().localScale(), Vec3::one());

    // On game time: at half speed the red has not begun to fade after a second.
    Time::setScale(0.5f);
    gems.ShowLackOfCurrency();
    runSeconds(1);
    EXPECT_EQ(text.color().g, 0);
    // Together 2.3 real seconds make 1.15 game seconds, enough for the red to be gone.
    runSeconds(1.3f);
    EXPECT_EQ(text.color().g, 1);
}

}  // namespace
}  // namespace corvane
