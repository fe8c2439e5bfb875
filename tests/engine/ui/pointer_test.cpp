/*
 * Sends taps, drags, keys, wheel turns and text through the input feed and checks which element
 * reacts. Tests build a canvas from text, hook counters to its controls, then feed events and run
 * frames so that they are handled. Together they fix who wins when buttons, scroll lists, masks,
 * covers, debug controls and colliders lie on top of each other. Positions are screen pixels with
 * y up.
 */
#include "engine/render/debug_gui.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "ui_test.h"

namespace corvane {
namespace {

constexpr Vec2 kMiddle{960, 540};

class PointerTest : public UiTest {
protected:
    void countClicksOf(std::string_view name) {
        the<Button>(name).onClick.add(Callback<>::unowned([this] { ++clicks; }));
    }

    /// A list 400 high in the middle of the screen, with one button 1400 high in it.
    void showList() {
        show(R"({name: List, from: Prefabs/UI/ScrollList, rect: {size: 400},
            override: {Viewport/Content: {children: [{name: Go, rect: {height: 1400}, Image: {}, Button: {}}]}}})");
        countClicksOf("Go");
    }
    // Grows as the list moves on: 0 at the top and 1400 - 400 = 1000 at the end.
    static float scrolled() { return the<UiRect>("Content").anchoredPosition().y; }

    int clicks = 0;
};

TEST_F(PointerTest, ButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    show("{name: Go, from: Prefabs/UI/PrimaryButton}");
    countClicksOf("Go");
    press(kMiddle);
    EXPECT_GT(the<Button>("Go").sinkDepth(), 0);
    EXPECT_TRUE(Ui::isFingerOverUi(0));
    lift(kMiddle + Vec2{60, 0});
    EXPECT_EQ(clicks, 1);

    // Three presses that must not count: let go outside, begun outside, and cut off when the
    // window loses focus.
    press(kMiddle);
    lift({10, 10});
    press({10, 10});
    EXPECT_FALSE(Ui::isFingerOverUi(0));
    lift(kMiddle);
    press(kMiddle);
    InputFeed::focus(false);
    runFrames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(the<Button>("Go").isHeld());
}

TEST_F(PointerTest, AFingerThatLandsAsATapOpensAScreenKeepsToTheOldOne) {
    show(R"({name: Go, rect: fill, Image: {}, Button: {}},
            {name: Next, active: false, rect: {}, Image: {}, Button: {}})");
    const Ref<SceneObject> next = SceneObject::findByName("Canvas")->findChild("Next");
    the<Button>("Go").onClick.add(Callback<>::unowned([next] { next->setActive(true); }));
    countClicksOf("Go");
    int nextClicks = 0;
    next->find<Button>()->onClick.add(Callback<>::unowned([&] { ++nextClicks; }));
    press(kMiddle);

    // One finger's release opens the next screen in the frame in which another finger lands where its button is.
    InputFeed::fingerUp(0, kMiddle);
    // This finger goes down in the first screen's time and lifts over the second, so neither
    // button counts it.
    InputFeed::fingerDown(1, kMiddle);
    runFrames();
    lift(kMiddle, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(nextClicks, 0);

    tap(kMiddle);
    EXPECT_EQ(nextClicks, 1);
}

TEST_F(PointerTest, AControlLetGoByOneFingerAndTakenByAnotherInOneFrameIsHeld) {
    struct Holder : Component, PressHandler {
        void onPointerDown(const PointerEvent&) override { held = true; }
        void onPointerUp(const PointerEvent&) override { held = false; }
        bool held = false;
    };
    show("{name: Fire, rect: fill, Image: {}}");
    const Ref<Holder> fire = SceneObject::findByName("Fire")->add<Holder>();
    press(kMiddle);
    // Up and down have to reach the holder in this order; the other way round it would end the
    // frame as not held.
    InputFeed::fingerUp(0, kMiddle);
    InputFeed::fingerDown(1, kMiddle);
    runFrames();
    EXPECT_TRUE(fire->held);
}

TEST_F(PointerTest, LockedButtonSwallowsTapsAndDisabledOnePassesThemUp) {
    show(
        "{name: Outer, rect: fill, Button: {}, CanvasGroup: {}, children: [{name: Inner, rect: {}, Image: {}, Button: "
        "{}}]}");
    countClicksOf("Outer");
    // Still takes the tap, though it doesn't act on it, which is why nothing gets to Outer;
    // disabling the component lets the tap through to the parent.
    the<Button>("Inner").setInteractable(false);
    tap(kMiddle);
    EXPECT_EQ(clicks, 0);
    the<Button>("Inner").setEnabled(false);
    tap(kMiddle);
    EXPECT_EQ(clicks, 1);

    the<CanvasGroup>("Outer").interactable = false;
    tap(kMiddle);
    the<CanvasGroup>("Outer").interactable = true;
    Ui::setEventsEnabled(false);
    tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, DebugButtonKeepsItsTapsFromTheButtonBehindIt) {
    struct Overlay : Component {
        void onDebugGui() override { clicks += DebugGui().button({0, 0, 200, 80}, "Console"); }
        int clicks = 0;
    };
    const Ref<Overlay> overlay = spawnWith<Overlay>();
    show("{name: Go, rect: fill, Image: {}, Button: {}}");
    countClicksOf("Go");

    // The debug rectangle is measured from the top with y down, so its 80 rows are 1000 to 1080
    // here and 960 falls to the button behind.
    tap({100, 1040});
    EXPECT_EQ(overlay->clicks, 1);
    EXPECT_EQ(clicks, 0);
    tap({100, 960});
    overlay->setEnabled(false);
    tap({100, 1040});
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, ButtonMayDestroyItselfInItsClick) {
    show("{name: Go, rect: {}, Image: {}, Button: {}}");
    // Removes the button while its own click is being handled; whatever runs after the callback
    // must not count on it being there.
    the<Button>("Go").onClick.add([] { destroyNow(SceneObject::findByName("Canvas")); });
    tap(kMiddle);
    EXPECT_EQ(nameAt(kMiddle), "");
}

TEST_F(PointerTest, LiftedCanvasTakesTapsAboveATransparentCoverAndOutsideItsMask) {
    show(R"({name: Window, rect: {size: 50}, ClipMask: {}, children: [{name: Go, rect: {size: 200}, Image: {}}]},
            {name: Cover, rect: fill, Image: {color: "#00000000"}, CanvasGroup: {alpha: 0}})");
    const Vec2 outsideMask = kMiddle + Vec2{60, 0};
    EXPECT_EQ(nameAt(kMiddle), "Cover");

    // A canvas of its own with a higher order puts Go above the cover and frees it from the mask,
    // which reaches 25 from the middle.
    const Ref<Canvas> lifted = SceneObject::findByName("Go")->add<Canvas>();
    lifted->order = 1;
    EXPECT_EQ(nameAt(outsideMask), "Go");
    the<Canvas>("Canvas").takesTaps = false;
    EXPECT_EQ(nameAt(kMiddle), "Go");
    EXPECT_EQ(nameAt({5, 5}), "");

    // Back in the outer canvas, Go is bound by the mask again, so the point 60 out finds nothing.
    destroyNow(lifted);
    the<Canvas>("Canvas").takesTaps = true;
    the<CanvasGroup>("Cover").blocksTaps = false;
    EXPECT_EQ(nameAt(kMiddle), "Go");
    EXPECT_EQ(nameAt(outsideMask), "");
}

TEST_F(PointerTest, DragPastTheThresholdScrollsInsteadOfClicking) {
    showList();
    press(kMiddle);
    lift(kMiddle + Vec2{0, 9});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scrolled(), 0);

    press(kMiddle);
    // Past the threshold the list takes the finger over from the button. It moves up and down
    // alone, so the 30 sideways are dropped, and 100 of 1000 leaves 0.9, with 1 at the top.
    moveTo(kMiddle + Vec2{30, 100});
    EXPECT_FALSE(the<Button>("Go").isHeld());
    EXPECT_EQ(the<UiRect>("Content").anchoredPosition(), (Vec2{0, 100}));
    EXPECT_FLOAT_EQ(the<ScrollView>("List").normalizedPosition().y, 0.9f);
    lift(kMiddle + Vec2{30, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ListGlidesAndSpringsBackEvenWhileTheGameIsPaused) {
    showList();
    Time::setScale(0);
    press(kMiddle);
    moveTo(kMiddle + Vec2{0, 50});
    lift(kMiddle + Vec2{0, 100});
    // Glides on past the 100 it was dragged by, on real time since the game clock stands still.
    runSeconds(0.5f);
    EXPECT_GT(scrolled(), 250);

    the<ScrollView>("List").setVerticalPosition(1);
    press(kMiddle);
    moveTo(kMiddle - Vec2{0, 160});
    // Beyond the end the list gives way less: a pull of 160 moves it by a third of that.
    EXPECT_NEAR(scrolled(), -53.3f, 0.1f);
    lift(kMiddle - Vec2{0, 160});
    runSeconds(2);
    EXPECT_NEAR(scrolled(), 0, 0.01f);

    // Puts the pointer over the list for the wheel; the big turn stops at the end, 1000, without
    // overshoot.
    InputFeed::fingerMove(0, kMiddle);
    InputFeed::wheel(-50);
    runFrames();
    EXPECT_NEAR(scrolled(), 1000, 0.01f);
}

TEST_F(PointerTest, SliderFollowsTheFingerAndToggleSwitches) {
    show(R"({from: Prefabs/UI/Slider, rect: {width: 448}, Slider: {max: 8, wholeNumbers: true}},
            {from: Prefabs/UI/Toggle, rect: {anchor: top}})");
    std::vector<float> values;
    the<Slider>("Slider").onChanged.add(Callback<float>::unowned([&](float value) { values.push_back(value); }));
    the<Slider>("Slider").onRelease.add(Callback<>::unowned([&] { values.push_back(-1); }));
    press({1055, 540});
    // Steps are 50 pixels apart with 4 at 960, so 1055 snaps to 6 at 1060. 1070 is still 6 and
    // reports nothing, and 1900 is held at 8.
    EXPECT_EQ(centreOf("Travel/Knob"), (Vec2{1060, 540}));
    moveTo({1070, 540});
    lift({1900, 100});
    EXPECT_THAT(values, testing::ElementsAre(6, 8, -1));

    tap(centreOf("Toggle"));
    EXPECT_TRUE(the<Toggle>("Toggle").isOn());
    EXPECT_TRUE(SceneObject::findByName("On"));
    EXPECT_FALSE(SceneObject::findByName("Off"));
}

TEST_F(PointerTest, InputFieldEditsCharactersAndKeepsTheBackKey) {
    show("{from: Prefabs/UI/InputField, InputField: {characterLimit: 3}}");
    std::string ended;
    the<InputField>("InputField").onEndEdit.add(Callback<std::string>::unowned([&](std::string text) {
        ended = text;
    }));
    // Nothing has focus yet, so this is dropped.
    InputFeed::text("x");
    tap(kMiddle);
    InputFeed::text("é日本語");
    runFrames();
    // The limit has kept three characters of the four, and this removes a whole one, not a byte of
    // its UTF-8 form.
    InputFeed::keyDown(Key::Backspace);
    runFrames();
    InputFeed::keyDown(Key::Escape);
    runFrames();
    EXPECT_EQ(ended, "é日");
    // Escape was used up by the field and isn't left for whoever handles going back.
    EXPECT_FALSE(Input::takeBackPress());
    EXPECT_FALSE(InputField::focused());
}

TEST_F(PointerTest, KeysBecomeFingersUnlessReservedOrCovered) {
    show(R"({name: Stick, rect: {anchor: bottom-left, size: 400}, KeyBinding: {up: [W], right: [D, Right], reach: 100}},
            {name: Fire, rect: {}, Image: {}, Button: {}, KeyBinding: {press: [Space]}},
            {from: Prefabs/UI/Popup, active: false})");
    // W is bound to the stick but reserved, so Right alone moves it: from the centre (200, 200) by
    // the reach of 100, without any upward part.
    KeyBinding::reserve(Key::W);
    for (const Key key : {Key::W, Key::Right, Key::Space}) InputFeed::keyDown(key);
    runFrames(3);
    ASSERT_EQ(Input::touches().size(), 2u);
    EXPECT_EQ(Input::touches()[0].startPosition, (Vec2{200, 200}));
    EXPECT_EQ(Input::touches()[0].position, (Vec2{300, 200}));
    EXPECT_TRUE(the<Button>("Fire").isHeld());

    const Ref<SceneObject> popup = SceneObject::findByName("Canvas")->findChild("Popup");
    popup->setActive(true);
    runFrames(3);
    popup->setActive(false);
    InputFeed::keyUp(Key::Right);
    runFrames(3);
    // Space, held all along, has to go down again for the button that was out of sight.
    EXPECT_TRUE(Input::touches().empty());
    InputFeed::keyUp(Key::Space);
    InputFeed::keyDown(Key::Space);
    runFrames(3);
    EXPECT_EQ(Input::touches().size(), 1u);
}

TEST_F(PointerTest, AKeyPressesNothingWhileItsButtonShowsWhatItNamesInNotWhile) {
    show(R"({name: Claim, rect: {size: 300}, Image: {}, Button: {}, KeyBinding: {press: [Enter], notWhile: ./Price},
             children: [{name: Price, rect: {anchor: bottom-edge, height: 40}}]})");
    countClicksOf("Claim");
    pressKey(Key::Enter);
    EXPECT_EQ(clicks, 0);

    // The path in notWhile starts at the button's own object; hiding what it names frees the key.
    SceneObject::findByName("Claim/Price")->setActive(false);
    pressKey(Key::Enter);
    EXPECT_EQ(clicks, 1);
}

struct TapCounter : Component, ColliderTapHandler {
    void onColliderTap(const PointerEvent&) override { ++taps; }
    int taps = 0;
};

TEST_F(PointerTest, ColliderHearsTapsThatTheUiLetsThrough) {
    spawn("{name: Eye, tag: MainCamera, Camera: {}}");
    const Ref<TapCounter> crate = spawn("{name: Crate, at: [0, 0, 5], BoxCollider: {}}")->add<TapCounter>();
    show("{name: Cover, rect: {anchor: left-edge, width: 950}, Image: {}}");
    // The cover ends at x = 950: 960 goes through to the crate straight ahead of the camera, 940
    // stops at the cover, and 1900 misses both.
    tap(kMiddle);
    tap(kMiddle - Vec2{20, 0});
    tap({1900, 540});
    EXPECT_EQ(crate->taps, 1);
}

}  // namespace
}  // namespace corvane
