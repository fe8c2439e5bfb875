#include "combat/controls/attack_button.h"
#include "combat/controls/joystick_handler.h"
#include "combat/controls/tap_to_move.h"
#include "combat/status/status_effect_handler.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "hero_test.h"

namespace corvane {
namespace {

class HeroControls : public HeroTest {
protected:
    static constexpr int kFinger = 3;

    void enterWith(ControlsType scheme) {
        hub().setControlsType(scheme);
        enter();
    }

    void pullStick(Vec2 from, Vec2 by) {
        InputFeed::fingerDown(kFinger, from);
        InputFeed::fingerMove(kFinger, from + by);
        runFrames(3);
    }

    void lift(Vec2 at = {}) {
        InputFeed::fingerUp(kFinger, at);
        runFrames(2);
    }

    void tap(Vec3 worldPoint) {
        InputFeed::fingerDown(kFinger, onScreen(worldPoint));
        lift(onScreen(worldPoint));
    }

    Vec3 nextStep() {
        const Vec3 from = hero().position();
        runFrames();
        return hero().position() - from;
    }

    static Vec2 onScreen(Vec3 point) { return Camera::main()->worldToScreenPoint(point).xy(); }
};

using HeroMotor = HeroControls;

TEST_F(HeroControls, TheStickGivesADirectionOnScreenAndOnlyInItsCorner) {
    enterWith(ControlsType::CONTROLS_STICK_ATTACK_BUTTON);
    const float diagonal = kStep * std::sqrt(0.5f);
    const struct {
        Vec2 from, by;
        Vec3 step;
    } cases[] = {
        {{200, 200}, {90, 0}, {diagonal, 0, -diagonal}},
        {{300, 150}, {0, 200}, {diagonal, 0, diagonal}},
        {{200, 200}, {5, 0}, {}},
        {{Screen::size().x * 0.34f, 200}, {90, 0}, {}},
        {{200, Screen::size().y * 0.51f}, {90, 0}, {}},
    };
    for (const auto& [from, by, step] : cases) {
        pullStick(from, by);
        EXPECT_LT(distance(nextStep(), step), 0.002f) << from.x << " " << by.x;
        lift();
        EXPECT_EQ(nextStep(), Vec3::zero());
    }
}

// A finger that lands in the corner while the stick is hidden takes it all the same, and steers once it shows.
TEST_F(HeroControls, AFingerPutDownWhileTheStickIsHiddenStillHoldsIt) {
    enterWith(ControlsType::CONTROLS_STICK_ATTACK_BUTTON);
    SceneObject& stick = findAny<JoystickHandler>()->object();
    stick.setActive(false);
    InputFeed::fingerDown(kFinger, {200, 200});
    runFrames(2);
    stick.setActive(true);
    InputFeed::fingerMove(kFinger, {290, 200});
    runFrames(2);
    const float diagonal = kStep * std::sqrt(0.5f);
    EXPECT_LT(distance(nextStep(), {diagonal, 0, -diagonal}), 0.002f);
}

// A finger held while the window is made tiny and restored, or that lands while it is tiny, still steers the way it is
// pulled once the window is back, as a finger that lands then does.
TEST_F(HeroControls, TheStickFollowsTheWindowThroughAResizeUnderAHeldFinger) {
    enterWith(ControlsType::CONTROLS_STICK_ATTACK_BUTTON);
    const Vec2 spot{0.16f, 0.26f};
    const Vec2 restored{1280, 720};
    const float diagonal = kStep * std::sqrt(0.5f);
    const struct {
        Vec2 landsAt, thenAt;
    } cases[] = {
        {{1, 1}, restored},
        {{300, 5}, restored},
        {restored, {1, 1}},
    };
    for (const auto& [landsAt, thenAt] : cases) {
        Screen::setDisplaySize(static_cast<int>(landsAt.x), static_cast<int>(landsAt.y));
        runFrames(2);
        InputFeed::fingerDown(kFinger, spot * landsAt);
        runFrames(2);
        Screen::setDisplaySize(static_cast<int>(thenAt.x), static_cast<int>(thenAt.y));
        runFrames(2);
        Screen::setDisplaySize(static_cast<int>(restored.x), static_cast<int>(restored.y));
        InputFeed::fingerMove(kFinger, spot * restored + Vec2{90, 0});
        runFrames(2);
        EXPECT_LT(distance(nextStep(), {diagonal, 0, -diagonal}), 0.002f) << landsAt.x << "x" << landsAt.y;
        lift(spot * restored);
    }
}

TEST_F(HeroControls, KeysHeldThroughAResizeSteerTheWayTheyDidBeforeIt) {
    enterWith(ControlsType::CONTROLS_STICK_ATTACK_BUTTON);
    InputFeed::keyDown(Key::W);
    runFrames(3);
    const Vec3 before = nextStep().normalized();
    for (const auto& [width, height] : {std::pair{1024, 768}, {2520, 1080}, {1280, 720}}) {
        Screen::setDisplaySize(width, height);
        runFrames(3);
        EXPECT_LT(distance(nextStep().normalized(), before), 0.01f) << width << "x" << height;
    }
    InputFeed::keyUp(Key::W);
}

TEST_F(HeroControls, ATapWalksThereAndADragIsFollowed) {
    enterWith(ControlsType::CONTROLS_TAP);
    tap({3, 0, 1});
    EXPECT_TRUE(SceneObject::findByName("WalkMarker(Clone)"));
    // A hold of the mover, as by a stun, leaves the marker in view.
    Component& mover = *hero().find<TapToMove>();
    mover.setEnabled(false);
    runFrames();
    EXPECT_TRUE(SceneObject::findByName("WalkMarker(Clone)"));
    mover.setEnabled(true);
    runSeconds(1);
    EXPECT_LT(distance(hero().position(), Vec3{3, 0, 1}), 0.35f);
    EXPECT_FALSE(SceneObject::findByName("WalkMarker(Clone)"));

    // A finger put down on the hero's own spot has ended its walk at once, and with no walk its drag starts anew each
    // frame, so wherever it goes it no longer leads him.
    InputFeed::fingerDown(kFinger, onScreen(hero().position()));
    runSeconds(0.5f);
    const Vec3 rest = hero().position();
    InputFeed::fingerMove(kFinger, onScreen({3, 0, 3}));
    runSeconds(1);
    EXPECT_LT(distance(hero().position(), rest), 0.001f);
    lift();

    // The camera follows, so a finger that is put down ahead of him and rests there leads him on and on.
    InputFeed::fingerDown(kFinger, onScreen(rest + Vec3{0, 0, 2}));
    runSeconds(2);
    EXPECT_GT(hero().position().z, rest.z + 10);
}

TEST_F(HeroControls, ADragThatEndsOverAButtonFreesTheNextFinger) {
    enterWith(ControlsType::CONTROLS_TAP);
    spawn("{name: Menu, Canvas: {}, children: [{name: Pause, rect: {anchor: bottom-left, size: 100}, Image: {}}]}");
    InputFeed::fingerDown(kFinger + 1, onScreen({1, 0, 1}));
    InputFeed::fingerUp(kFinger + 1, {10, 10});
    runSeconds(1);
    tap({3, 0, 0});
    runSeconds(1);
    EXPECT_LT(distance(hero().position(), Vec3{3, 0, 0}), 0.35f);
}

TEST_F(HeroControls, InTheTapSchemeOnlyATappedEnemyIsShotAndTheHeroStaysPut) {
    enterWith(ControlsType::CONTROLS_TAP);
    const Ref<SceneObject> target = enemy({2, 0, 3}, "scale: 1.5");
    runSeconds(1);
    EXPECT_FALSE(gun().getTarget());

    tap({2, 0.5f, 3});
    runSeconds(0.5f);
    EXPECT_TRUE(target->find<HealthHandler>()->hasTakenDamage());
    EXPECT_EQ(hero().position(), Vec3::zero());
    EXPECT_EQ(hero().forward(), (Vec3{2, 0, 3}.normalized()));
}

TEST_F(HeroControls, TheFireButtonIsTheOnlyTriggerOfItsScheme) {
    enterWith(ControlsType::CONTROLS_STICK_ATTACK_BUTTON);
    const Ref<SceneObject> target = enemy({-5, 0, 0}, "scale: 1.5");
    const Ref<AttackButton> button = findAny<AttackButton>();
    gun().setTarget(target);
    runSeconds(1);
    EXPECT_TRUE(hub().isWithoutShootingFromGun());

    gun().setTarget(Ref<SceneObject>());
    button->find<Button>()->setInteractable(false);
    InputFeed::keyDown(Key::Space);
    runSeconds(1);
    EXPECT_TRUE(hub().isWithoutShootingFromGun());

    button->find<Button>()->setInteractable(true);
    runFrames(15);
    EXPECT_TRUE(target->find<HealthHandler>()->hasTakenDamage());
    EXPECT_EQ(button->getClickCount(), 15);
    EXPECT_EQ(hub().getAttackButtonUse(), 1);
}

// The shot is forced before he lands, and goes off when he does.
TEST_F(HeroControls, TheFireButtonHeldBeforeTheLandingShootsOnceHeIsThere) {
    enterWith(ControlsType::CONTROLS_STICK_ATTACK_BUTTON);
    hero().setActive(false);
    InputFeed::keyDown(Key::Space);
    runFrames(3);
    InputFeed::keyUp(Key::Space);
    runFrames(2);
    EXPECT_TRUE(hub().isWithoutShootingFromGun());
    hero().setActive(true);
    runSeconds(0.5f);
    EXPECT_FALSE(hub().isWithoutShootingFromGun());
}

TEST_F(HeroControls, TheKnobStaysWhereItWasWhenTheFingerComesBackToTheMiddle) {
    enterWith(ControlsType::CONTROLS_STICK_ATTACK_BUTTON);
    const JoystickHandler& stick = *findAny<JoystickHandler>();
    const UiRect& knob = *stick.object().child(0).find<UiRect>();
    pullStick({200, 200}, {90, 0});
    const Vec2 pulled = knob.anchoredPosition();
    EXPECT_GT(pulled.x, 0);
    InputFeed::fingerMove(kFinger, {205, 200});
    runFrames(2);
    EXPECT_EQ(stick.stickDirection, Vec2::zero());
    EXPECT_EQ(knob.anchoredPosition(), pulled);
    lift();
    EXPECT_EQ(knob.anchoredPosition(), Vec2::zero());
}

// Once the first lesson is done the stick shows only while it is worked; the name of its keys comes and goes with it.
TEST_F(HeroControls, TheStickAndTheNameOfItsKeysFadeOutAndBackInTogether) {
    hub().tutorialFirstGameplayCompleted() = true;
    enterWith(ControlsType::CONTROLS_STICK_ATTACK_BUTTON);
    const JoystickHandler& stick = *findAny<JoystickHandler>();
    const SceneObject& keys = *stick.object().parent()->findChild("Key/Label");
    const auto keysAlpha = [&] {
        float alpha = keys.find<Graphic>()->alpha();
        for (const SceneObject* at = &keys; at; at = at->parent().get()) {
            if (const Ref<CanvasGroup> group = at->find<CanvasGroup>()) alpha *= group->alpha();
        }
        return alpha;
    };
    EXPECT_EQ(keysAlpha(), stick.getAlpha());

    pullStick({200, 200}, {90, 0});
    lift();
    runSeconds(1.2f);
    EXPECT_EQ(stick.getAlpha(), 0);
    EXPECT_EQ(keysAlpha(), 0) << "no name of keys stands alone where the stick was";

    InputFeed::keyDown(Key::Up);
    runSeconds(0.6f);
    EXPECT_EQ(stick.getAlpha(), 1);
    EXPECT_EQ(keysAlpha(), 1);
    InputFeed::keyUp(Key::Up);
}

TEST_F(HeroControls, TheKeyOfTheParkedFireButtonLeavesTheStickAlone) {
    enterWith(ControlsType::CONTROLS_STICK_AUTO_ATTACK);
    InputFeed::keyDown(Key::Space);
    runFrames(3);
    InputFeed::keyDown(Key::W);
    runFrames(2);
    EXPECT_GT(nextStep().z, 0.14f) << "he is under way in the second frame after the key's";
    EXPECT_TRUE(hub().isWithoutShootingFromGun());
}

TEST_F(HeroControls, AnIdleHeroTurnsToANearEnemyButNotToOneFarOffOrBehind) {
    enterWith(ControlsType::CONTROLS_STICK_ATTACK_BUTTON);
    const Ref<SceneObject> lurker = enemy({7, 0, 0}, "scale: 1.5");
    for (const Vec3 ignored : {Vec3{7, 0, 0}, Vec3{1, 0, -3}}) {
        lurker->setPosition(ignored);
        runSeconds(1);
        EXPECT_EQ(hero().forward(), Vec3::forward());
    }
    lurker->setPosition({3, 0, 0});
    runSeconds(1);
    EXPECT_GT(hero().forward().x, 0.999f);
}

// The head turns from the way the body faced before each bend, and once the bend is over it eases back to that way
// and not to where the body was left; a bend refused for an enemy behind him still takes the body's way of the moment.
TEST_F(HeroControls, TheHeadEasesBackToTheWayTheBodyFacedBeforeItsLastBend) {
    enterWith(ControlsType::CONTROLS_STICK_ATTACK_BUTTON);
    const Ref<SceneObject> head = hero().findChild("**/Biped_Shadow:Head");
    ASSERT_TRUE(head);
    const Vec3 walk = Vec3{1, 0, -1}.normalized();
    const Vec3 aside = Vec3{1, 0, 1}.normalized();
    const Ref<SceneObject> lurker = enemy({0, 0, -50}, "scale: 1.5");

    // He walks with the enemy 2 units away, 60 degrees off his way, then lets go of the stick as the enemy is moved.
    const auto bendThenStop = [&](const std::function<void()>& moveEnemy) {
        pullStick({200, 200}, {90, 0});
        lurker->setActive(true);
        lurker->setPosition(hero().position() + (walk * 0.5f + aside * 0.866f) * 2);
        runFrames(2);
        EXPECT_GT(angle(hero().forward(), walk), 10) << "he bends toward the enemy";
        InputFeed::fingerUp(kFinger, {290, 200});
        moveEnemy();
        runFrames();
    };
    // Whether the head comes back to `way` at 120 degrees a second, a frame at 30 frames a second.
    const auto easesBackTo = [&](Vec3 way) {
        float off = angle(head->forward().flat(), way);
        for (int frame = 0; frame < 30; ++frame) {
            runFrames();
            const float now = angle(head->forward().flat(), way);
            if (now < 0.5f) return true;
            if (std::abs(off - now - 4) > 0.1f) return false;
            off = now;
        }
        return false;
    };

    bendThenStop([&] { lurker->setActive(false); });
    Vec3 body = hero().forward();
    EXPECT_TRUE(easesBackTo(walk));
    EXPECT_EQ(hero().forward(), body);

    bendThenStop([&] { lurker->setPosition(hero().position() - walk * 2); });
    body = hero().forward();
    EXPECT_TRUE(easesBackTo(body));
    EXPECT_EQ(hero().forward(), body);
}

TEST_F(HeroMotor, ItsStartDropsAJoggersBonusGivenBeforeIt) {
    hub().setControlsType(ControlsType::CONTROLS_STICK_ATTACK_BUTTON);
    enter([] { motor().IncreaseJoggerMultiplier(1); });
    pullStick({200, 200}, {0, 90});
    EXPECT_NEAR(nextStep().length(), kStep, 0.001f);
    motor().IncreaseJoggerMultiplier(1);
    runFrames();
    EXPECT_NEAR(nextStep().length(), 2 * kStep, 0.001f);
}

TEST_F(HeroMotor, EveryBonusAndSlowdownMultipliesTheStep) {
    relaunch(R"({"Gameplay": {"CorvaneSpeedMultiplier": "1.5"}})");
    grant(skills().PassiveAdrenalineRush, {20});
    grant(skills().PassiveRunner, {10});
    enterWith(ControlsType::CONTROLS_STICK_ATTACK_BUTTON);
    const Ref<SceneObject> bystander = enemy({-50, 0, 0});
    pullStick({200, 200}, {0, 90});
    const auto pace = [&] {
        runFrames();
        return nextStep().length() / kStep;
    };
    EXPECT_NEAR(pace(), 1.5f, 0.001f);
    hit(*bystander, 1);
    EXPECT_NEAR(pace(), 1.65f, 0.001f);
    hit(hero(), 0.75f * static_cast<float>(health().getMaxHealth()));
    EXPECT_NEAR(pace(), 1.8f, 0.001f) << "the runner's bonus is lost, and adrenaline sets in";
    motor().effectsMultiplier = {0.5f, 0.25f};
    motor().IncreaseJoggerMultiplier(1);
    mover().setMovementSpeedModifier(2);
    EXPECT_NEAR(pace(), 0.9f, 0.001f);
}

TEST_F(HeroMotor, KeepsFacingALockedTargetWhicheverWayItWalks) {
    enter();
    motor().setLookTarget(spawn("at: [0, 3, 10]"));
    for (const auto& [direction, forward] :
         {std::pair{Vec3::forward(), 0.5f}, {Vec3::back(), -0.5f}, {Vec3::right(), 0.0f}}) {
        motor().Move(direction, false, false, true, 1);
        EXPECT_NEAR(motor().GetForwardAmount(), forward, 0.001f);
        EXPECT_EQ(hero().forward(), Vec3::forward());
    }
}

TEST_F(HeroMotor, StandsStillWhileStunnedInMidRun) {
    enterWith(ControlsType::CONTROLS_STICK_ATTACK_BUTTON);
    StatusEffectHandler& status = *hero().find<StatusEffectHandler>();
    status.getEffect(StatusEffectIds::STATUS_STAGGERED)->id = StatusEffectIds::STATUS_STUNNED;
    pullStick({200, 200}, {0, 90});
    status.applyStatusEffect(StatusEffectIds::STATUS_STUNNED, 1, 0, {});
    runFrames();
    EXPECT_EQ(nextStep(), Vec3::zero());
    runSeconds(1.1f);
    EXPECT_NEAR(nextStep().length(), kStep, 0.001f);
}

// Once free to rise and sink, he leaves the ground by missing it. In the air his ray (0.3 long in his template, from
// 0.1 above his feet) reaches only 0.01 below its start, also while he hangs there neither rising nor sinking, and
// only once he sinks is it long again, so that he lands.
TEST_F(HeroMotor, InTheAirItFeelsForTheGroundFarOnlyWhileFalling) {
    enter();
    RigidBody& body = *hero().find<RigidBody>();
    body.setFrozenPosition(Axes::none);
    const Animator& animator = *hero().find<Animator>();
    const auto landsAt = [&](float height) {
        hero().setPosition({0, height, 0});
        motor().Move(Vec3::forward(), false, false, true, 1);
        return animator.getBool("OnGround");
    };
    EXPECT_FALSE(landsAt(0.25f));
    EXPECT_FALSE(landsAt(0.1f));
    body.setVelocity({0, -1, 0});
    EXPECT_FALSE(landsAt(0.1f));
    EXPECT_TRUE(landsAt(0.1f));
}

TEST_F(HeroMotor, StaysSteerableOverAGapInTheGround) {
    enterWith(ControlsType::CONTROLS_STICK_ATTACK_BUTTON);
    SceneObject::findByName("Ground")->setActive(false);
    pullStick({200, 200}, {0, 90});
    EXPECT_NEAR(nextStep().length(), kStep, 0.001f);
}

}  // namespace
}  // namespace corvane
