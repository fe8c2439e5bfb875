#include "combat/bars/duration_element.h"
#include "combat/bars/health_bar_assigner.h"
#include "combat/bars/health_bar_element.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "support/fight_test.h"

namespace corvane {
namespace {

using FloatingBars = FightTest;

Ref<HealthBarElement> barOf(Ref<SceneObject> unit) { return unit->find<HealthBarAssigner>()->element(); }

TEST_F(FloatingBars, FloatAboveTheirUnitAndEaseTowardsItsHealth) {
    // The camera sees 20 units from top to bottom, which are the canvas's 1080.
    const auto victim = enemy({5, 0, -2}, "HealthBarAssigner: {}");
    const auto bar = barOf(victim);
    EXPECT_NEAR(bar->uiRect().anchoredPosition().x, 270, 0.01f);
    EXPECT_NEAR(bar->uiRect().anchoredPosition().y, -108 + bar->offsetY, 0.01f);

    // The shown share starts from nothing, so a new unit's bar fills up over its first second.
    const float step = 4 * Time::delta();
    EXPECT_NEAR(bar->healthFill->fillAmount(), step, 0.001f);
    runSeconds(2);
    EXPECT_NEAR(bar->healthFill->fillAmount(), 1, 0.001f);

    hit(victim, 60);
    runFrames();
    EXPECT_NEAR(bar->healthFill->fillAmount(), 1 - step * 0.6f, 0.001f);
    runSeconds(2);
    EXPECT_NEAR(bar->healthFill->fillAmount(), 0.4f, 0.001f);
}

TEST_F(FloatingBars, ComeBackFullWithAReusedUnitAndGoWithADestroyedOne) {
    const auto victim = enemy({}, "HealthBarAssigner: {}, HealthHandler: {useGenericDeath: true}");
    const auto bar = barOf(victim);
    hit(victim, 90);
    runSeconds(1);
    const float shownAtDeath = bar->healthFill->fillAmount();
    hit(victim, 10);
    EXPECT_FALSE(bar->object().isActive());

    health(victim).reset();
    EXPECT_EQ(bar->healthFill->fillAmount(), 1);
    victim->setActive(true);
    runFrames();
    EXPECT_TRUE(bar->healthBase->isActive());
    // The shown share is still the last life's: the bar drops back to it and fills up from there.
    EXPECT_NEAR(bar->healthFill->fillAmount(), shownAtDeath + 4 * Time::delta() * (1 - shownAtDeath), 0.001f);
    runSeconds(2);
    EXPECT_NEAR(bar->healthFill->fillAmount(), 1, 0.001f);

    destroy(victim);
    runFrames(2);
    EXPECT_FALSE(bar);
}

TEST_F(FloatingBars, CanShowOnlyWhileTheUnitIsHurtAndAlive) {
    const auto victim =
        spawn("{from: Prefabs/Fight/Enemy, HealthBarAssigner: {}, HealthHandler: {hideBarAtFullHealth: true}}");
    // The bar is handed over shown; the health part hides it in its own first frame.
    EXPECT_TRUE(barOf(victim)->healthBase->isActive());
    runFrames();
    EXPECT_FALSE(barOf(victim)->healthBase->isActive());
    for (const auto& [damage, isShown] : {std::pair{0.0f, false}, {10.0f, true}, {-10.0f, false}, {100.0f, false}}) {
        hit(victim, damage);
        runFrames();
        EXPECT_EQ(barOf(victim)->healthBase->isActive(), isShown) << damage;
    }
}

TEST_F(FloatingBars, LookTheSameAboveEitherSide) {
    const auto foe = barOf(enemy({}, "HealthBarAssigner: {}"));
    const auto friend_ = barOf(ally({}, "HealthBarAssigner: {}"));
    runFrames();
    EXPECT_EQ(friend_->healthFill->tint(), foe->healthFill->tint());
}

TEST_F(FloatingBars, ACountdownCanStartOverAndRemovesItself) {
    const auto countdown = level->RequestDurationElement();
    countdown->assignOwner(hero);
    countdown->SetDuration(2);
    countdown->StartCounting();
    runSeconds(1.5f);
    countdown->refreshStartTimestamp();
    runSeconds(1.5f);
    EXPECT_NEAR(countdown->object().findChild("Fill")->find<Image>()->fillAmount(), 0.25f, 0.001f);
    runSeconds(0.6f);
    EXPECT_FALSE(countdown);
}

}  // namespace
}  // namespace corvane
