/*
 * Follows crystals from a claim to the counter: the badge that flies to the top bar, the menu
 * counter it aims at and the particles of a gain. The badge takes its amount first and then
 * Animate() runs it through growing, settling and flying, and the amount is reported on landing.
 * The tests step through time and compare what has happened by then, above all when a second claim
 * or gain comes before the first has run out.
 */
#include "base/ui/base_building_fly_to_topbar_handler.h"
#include "base/ui/base_currency_effects_handler.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/game_data.h"
#include "support/catalogue_test.h"

namespace corvane {
namespace {

class CrystalFlights : public CatalogueTest {
protected:
    // Builds a canvas with a target and a badge that flies to it, and records each landing. The
    // target is a path seen from the badge; \"none\" leaves it without one.
    Ref<BaseBuildingFlyToTopbarHandler> badge(std::string_view target = "../Target") {
        spawn(
            "{name: Canvas, Canvas: {}, children: [{name: Target, rect: {anchor: top-left, size: 40}}, {name: Badge, "
            "rect: {size: 40}, BaseBuildingFlyToTopbarHandler: {CurrencyFlyTarget: " +
            std::string(target) + ", ResourceAmountText: ./Label}, children: [{name: Label, rect: fill, Text: {}}]}]}");
        const Ref<BaseBuildingFlyToTopbarHandler> flyer =
            SceneObject::findByName("Badge")->find<BaseBuildingFlyToTopbarHandler>();
        flyer->OnTrasportCompleteAction.add(flyer, [this](int amount) { arrivals.push_back(amount); });
        return flyer;
    }

    // The amounts that have landed, in order. A flight that was cut short leaves no entry.
    std::vector<int> arrivals;
};

TEST_F(CrystalFlights, TheBadgeGrowsSettlesAndFliesToTheCrystalIcon) {
    const Ref<BaseBuildingFlyToTopbarHandler> flyer = badge();
    flyer->SetResourceAmount(25);
    EXPECT_EQ(flyer->findInChildren<Text>()->text(), "+25");
    flyer->Animate();
    // The steps add up from Animate(): near scale 4 at 0.5 s, near 3 at 1.0 s, still in the air at
    // 1.52 s and landed by 1.62 s.
    runSeconds(0.5f);
    EXPECT_NEAR(flyer->object().localScale().x, 4, 0.3f);
    runSeconds(0.5f);
    EXPECT_NEAR(flyer->object().localScale().x, 3, 0.3f);
    EXPECT_TRUE(arrivals.empty());

    const Vec3 target = SceneObject::findByName("Target")->position();
    runSeconds(0.52f);
    EXPECT_TRUE(arrivals.empty());
    EXPECT_LT(distance(flyer->object().position(), target), 150) << "most of the way, and fastest at the end";
    runSeconds(0.1f);
    EXPECT_EQ(arrivals, std::vector{25});
    // After landing the badge is parked far off to the side and stays active.
    EXPECT_EQ(flyer->object().position(), Vec3(-1000, -1000, 0));
    EXPECT_TRUE(flyer->object().isActive()) << "it waits for the next claim";

    // A claim during a flight starts it again with the new amount.
    flyer->SetResourceAmount(7);
    flyer->Animate();
    runSeconds(0.3f);
    flyer->SetResourceAmount(9);
    flyer->Animate();
    runSeconds(1.6f);
    // The 7 is missing because its run was replaced after 0.3 s. One run, one landing.
    EXPECT_EQ(arrivals, (std::vector{25, 9}));
}

TEST_F(CrystalFlights, AClaimDuringTheFlightToTheCounterStartsItAgainFromItsSlot) {
    const Ref<BaseBuildingFlyToTopbarHandler> flyer = badge();
    flyer->SetResourceAmount(7);
    flyer->Animate();
    runSeconds(1.2f);
    ASSERT_TRUE(arrivals.empty()) << "on its way to the counter";

    const Vec3 slot{300, -200, 0};
    flyer->object().setPosition(slot);
    flyer->SetResourceAmount(9);
    flyer->Animate();
    // 1.2 + 0.5 = 1.7 s after the first Animate(), which is past the 1.62 s by which an
    // undisturbed flight has landed.
    runSeconds(0.5f);
    EXPECT_TRUE(arrivals.empty()) << "the first flight does not land";
    EXPECT_EQ(flyer->object().position(), slot) << "the badge grows where the new claim was made";
    runSeconds(1.2f);
    EXPECT_EQ(arrivals, std::vector{9});
}

TEST_F(CrystalFlights, WithoutATargetTheBadgeStaysStill) {
    const Ref<BaseBuildingFlyToTopbarHandler> flyer = badge("none");
    flyer->SetResourceAmount(3);
    flyer->Animate();
    // Longer than a whole run, and the scale is still 1, so not even the growing began.
    runSeconds(2);
    EXPECT_TRUE(arrivals.empty());
    EXPECT_EQ(flyer->object().localScale(), Vec3(1, 1, 1));
}

TEST_F(CrystalFlights, TheMenuCounterShowsTheBalanceAndShinesWhenCrystalsArrive) {
    hub().addCrystals(140, "Base");
    spawn(R"({name: Canvas, Canvas: {}, children: [{name: Counter, rect: {size: 100},
        BaseCurrencyEffectsHandler: {CurrencyGainedParticles: ./Gain},
        BaseBuildingMenuCrystalsAmountHandler: {CrystalsAmount: ./Amount, IconObject: ./Icon, ShineMaterial: Materials/UI/Shine},
        children: [{name: Amount, rect: fill, Text: {}}, {name: Icon, rect: {size: 40}, Image: {}},
                   {name: Gain, effect: {Glow: {rate: 10, lifetime: 0.5}}}]}]})");
    runFrames();
    const auto counter = SceneObject::findByName("Counter")->find<BaseBuildingMenuCrystalsAmountHandler>();
    // Looks the text up anew at each call, so every check reads the current value.
    const auto text = [] { return SceneObject::findByName("Amount")->find<Text>()->text(); };
    const auto icon = SceneObject::findByName("Icon")->find<Image>();
    const auto gain = SceneObject::findByName("Gain")->find<ParticleSystem>();
    EXPECT_EQ(text(), "140");
    EXPECT_EQ(counter->GetIconObject().get(), &icon->object()) << "what the flying crystals aim at";

    // Switched off by hand, so that if it is on afterwards SetAmount must have done it.
    gain->emission = false;
    // No crystals were added since the 140, so the counter shows the number it is given and not
    // the balance. The true marks the arrival of a flight: the icon shines for a while and the
    // particles stay off.
    counter->SetAmount(400, true);
    EXPECT_EQ(text(), "400");
    EXPECT_FALSE(gain->emission) << "no gain particles for a flight's arrival";
    EXPECT_TRUE(icon->material);
    runSeconds(1.6f);
    EXPECT_FALSE(icon->material);

    counter->SetAmount(420, false);
    EXPECT_TRUE(gain->emission);
}

TEST_F(CrystalFlights, AGainKeepsItsParticlesFlowingUntilTheLastGainHasRunItsTime) {
    spawn(
        "{name: Effects, BaseCurrencyEffectsHandler: {CurrencyGainedParticles: ./Gain}, children: [{name: Gain, "
        "effect: {Glow: {rate: 10, lifetime: 0.5}}}]}");
    const auto effects = SceneObject::findByName("Effects")->find<BaseCurrencyEffectsHandler>();
    const auto gain = SceneObject::findByName("Gain")->find<ParticleSystem>();
    effects->CurrencyAmountIncreased();
    runSeconds(0.6f);
    effects->CurrencyAmountIncreased();
    runSeconds(0.9f);
    // 1.5 s after the first gain but 0.9 s after the second. The check at the end finds the
    // particles off 1.4 s after a gain, so without the new start they would have stopped by now.
    EXPECT_TRUE(gain->emission) << "the second gain started the timing again";
    runSeconds(0.5f);
    EXPECT_FALSE(gain->emission);
}

}  // namespace
}  // namespace corvane
