/*
 * Plays scripted presses against a pair of full-screen buttons and counts the clicks on each. An
 * entry of cases() holds a script and the two counts it should end with; the parameterised test
 * runs the script, lets a few more frames pass and compares. What tells many cases apart is the
 * order in which a script feeds input, runs frames and switches screens. A separate test covers
 * Enter in an input field.
 */
#include <functional>

#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/key_binding.h"
#include "ui_test.h"

// A press, by a finger or a bound key, reaches only what was there when it went down: a key or finger that is already
// down when a screen or its button comes into sight presses nothing on it, a key's repeats press nothing, and one
// press is one click, even when it goes down and up within a frame on a screen that replaces itself.

namespace corvane {
namespace {

constexpr Vec2 kMiddle{960, 540};

// Case needs this name for its script, and the class needs the whole of Case as its parameter
// type.
class HeldPressTest;

struct Case {
    const char* name;
    std::function<void(HeldPressTest&)> play;
    int firstClicks;
    int secondClicks;
};

// GoogleTest finds this by its name and uses it in messages in place of the raw bytes of the
// struct.
void PrintTo(const Case& played, std::ostream* out) { *out << played.name; }

/// Two screens that a tap or Enter or Space presses, each filling the screen. A click on the first replaces it with
/// the second, as VICTORY gives way to the results.
class HeldPressTest : public UiTest, public testing::WithParamInterface<Case> {
public:
    // Public for the instantiation at namespace scope, yet a member, so that its lambdas may call
    // the protected helpers.
    static std::vector<Case> cases();

protected:
    HeldPressTest() {
        show(R"({name: First, active: false, rect: fill, Image: {}, Button: {}, KeyBinding: {press: [Enter, Space]}},
                {name: Second, active: false, rect: fill, Image: {}, Button: {}, KeyBinding: {press: [Enter, Space]}},
                {name: Cover, from: Prefabs/UI/Popup, active: false})");
        // findByName passes over inactive objects, so the screens are reached from the active
        // canvas with findChild.
        canvas = SceneObject::findByName("Canvas");
        first = canvas->findChild("First");
        second = canvas->findChild("Second");
        first->find<Button>()->onClick.add(Callback<>::unowned([this] {
            // Swaps the screens inside the click itself, so whatever is left of the same press
            // meets the second button, which has the same keys.
            ++firstClicks;
            replaceFirst();
        }));
        second->find<Button>()->onClick.add(Callback<>::unowned([this] { ++secondClicks; }));
    }

    void showFirst() {
        first->setActive(true);
        runFrames(2);
    }
    /// As the wait for the auto-continue does, or a click.
    void replaceFirst() {
        first->setActive(false);
        second->setActive(true);
    }
    void setCovered(bool covered) {
        canvas->findChild("Cover")->setActive(covered);
        runFrames(2);
    }
    void hold(Key key) {
        InputFeed::keyDown(key);
        runFrames(2);
    }
    void letGo(Key key) {
        InputFeed::keyUp(key);
        runFrames(3);
    }
    /// A held key goes down again once a frame, as a keyboard repeats it.
    void repeat(Key key, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // No keyUp in between: that is what makes it a repeat and not a new press.
            InputFeed::keyDown(key);
            runFrames();
        }
    }

    Ref<SceneObject> canvas, first, second;
    int firstClicks = 0;
    int secondClicks = 0;
};

std::vector<Case> HeldPressTest::cases() {
    // The numbers after each script are the expected clicks on the first and the second screen.
    return {
        {"KeyPressedOnTheScreenClicksItOnceAndNotTheNext",
         [](HeldPressTest& test) {
             test.showFirst();
             test.hold(Key::Space);
             test.letGo(Key::Space);
         },
         1, 0},
        {"KeyHeldThroughAResizeClicksOnceAsItGoesUp",
         [](HeldPressTest& test) {
             test.showFirst();
             test.hold(Key::Space);
             Screen::setDisplaySize(1024, 768);
             test.repeat(Key::Space, 3);
             // The click belongs to the release, so the count is still 0 with the key down, even
             // after the resize.
             EXPECT_EQ(test.firstClicks, 0) << "not as the window changes";
             test.letGo(Key::Space);
         },
         1, 0},
        {"KeyHeldLongEnoughToRepeatClicksOnce",
         [](HeldPressTest& test) {
             test.showFirst();
             test.hold(Key::Space);
             test.repeat(Key::Space, 20);
             test.letGo(Key::Space);
         },
         1, 0},
        {"KeyHeldAsTheScreenAppearsPressesNothing",
         [](HeldPressTest& test) {
             // Goes down before the button is in sight; in the first case these two calls are the
             // other way round.
             test.hold(Key::Space);
             test.showFirst();
             test.letGo(Key::Space);
         },
         0, 0},
        {"RepeatsOfAKeyHeldAsTheScreenAppearsPressNothing",
         [](HeldPressTest& test) {
             test.hold(Key::Enter);
             test.showFirst();
             test.repeat(Key::Enter, 20);
             test.letGo(Key::Enter);
         },
         0, 0},
        {"KeyHeldAsTheScreenReplacesItselfPressesNeither",
         [](HeldPressTest& test) {
             test.showFirst();
             test.hold(Key::Space);
             // Swapped from outside with the key down, so neither button sees both ends of the
             // press.
             test.replaceFirst();
             test.repeat(Key::Space, 20);
             test.letGo(Key::Space);
         },
         0, 0},
        {"KeyHeldWhileAPopupComesAndGoesPressesNothing",
         [](HeldPressTest& test) {
             test.showFirst();
             test.hold(Key::Space);
             // The cover leaves the first screen active but out of reach, which drops the press
             // for good: uncovering doesn't bring it back.
             test.setCovered(true);
             test.setCovered(false);
             test.letGo(Key::Space);
         },
         0, 0},
        {"KeyPressedUnderAPopupPressesNothingOnceItGoes",
         [](HeldPressTest& test) {
             test.showFirst();
             test.setCovered(true);
             test.hold(Key::Enter);
             test.setCovered(false);
             test.letGo(Key::Enter);
         },
         0, 0},
        {"KeyPressedAndReleasedInOneFrameOnAScreenThatReplacesItselfClicksOnce",
         [](HeldPressTest& test) {
             test.showFirst();
             // Both events wait for the same frame. The press must not be lost for being over
             // already, nor be played again on the second screen.
             InputFeed::keyDown(Key::Enter);
             InputFeed::keyUp(Key::Enter);
             test.runFrames(4);
         },
         1, 0},
        {"TwoKeysPressedAndReleasedInOneFrameClickOnce",
         [](HeldPressTest& test) {
             test.showFirst();
             InputFeed::keyDown(Key::Enter);
             InputFeed::keyDown(Key::Space);
             InputFeed::keyUp(Key::Space);
             InputFeed::keyUp(Key::Enter);
             test.runFrames(4);
         },
         1, 0},
        {"TapWithinOneFrameOnAScreenThatReplacesItselfClicksOnce",
         [](HeldPressTest& test) {
             test.showFirst();
             InputFeed::fingerDown(0, kMiddle);
             InputFeed::fingerUp(0, kMiddle);
             test.runFrames(4);
         },
         1, 0},
        {"FingerDownAsTheScreenAppearsPressesNothing",
         [](HeldPressTest& test) {
             test.press(kMiddle);
             test.showFirst();
             test.lift(kMiddle);
         },
         0, 0},
        {"FingerOnAButtonThatGoesAndComesBackPressesNothing",
         [](HeldPressTest& test) {
             test.showFirst();
             test.press(kMiddle);
             // The same object is back under the finger by the time it lifts, yet the press ended
             // when it was hidden.
             test.first->setActive(false);
             test.runFrames();
             test.showFirst();
             test.lift(kMiddle);
         },
         0, 0},
        {"FingerOnTheScreenAsItIsReplacedPressesNeither",
         [](HeldPressTest& test) {
             test.showFirst();
             test.press(kMiddle);
             test.replaceFirst();
             test.runFrames(2);
             test.lift(kMiddle);
         },
         0, 0},
    };
}

TEST_P(HeldPressTest, ClicksAsThePlayerMeantThem) {
    GetParam().play(*this);
    runFrames(3);
    EXPECT_EQ(firstClicks, GetParam().firstClicks);
    EXPECT_EQ(secondClicks, GetParam().secondClicks);
    // Bound keys act through touches as well, so this also catches one left behind after its key
    // went up.
    EXPECT_TRUE(Input::touches().empty());
}

// GoogleTest builds test names from these, so they have to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, HeldPressTest, testing::ValuesIn(HeldPressTest::cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

using EnterAfterTypingTest = UiTest;

TEST_F(EnterAfterTypingTest, TheEnterThatEndsTheTypingPressesNoBoundButton) {
    show(R"({name: Go, rect: {anchor: bottom-edge, height: 200}, Image: {}, Button: {}, KeyBinding: {press: [Enter]}},
            {from: Prefabs/UI/InputField})");
    int clicks = 0;
    the<Button>("Go").onClick.add(Callback<>::unowned([&] { ++clicks; }));
    tap(kMiddle);
    ASSERT_TRUE(InputField::focused());
    InputFeed::keyDown(Key::Enter);
    runFrames(3);
    // The field closes as the key goes down, so the release that follows comes with no field in
    // focus and still must not click.
    EXPECT_FALSE(InputField::focused());
    InputFeed::keyUp(Key::Enter);
    runFrames(3);
    EXPECT_EQ(clicks, 0);

    // A fresh press, begun with no field in focus, does reach the button.
    InputFeed::keyDown(Key::Enter);
    runFrames(2);
    InputFeed::keyUp(Key::Enter);
    runFrames(2);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace corvane
