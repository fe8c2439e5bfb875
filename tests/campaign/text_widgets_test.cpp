/*
 * Checks four widgets that put words or faces on the screen: a typewriter, a speech box, a
 * portrait bar and a sliding tip. A test builds its widget from a short scene description or a
 * prefab, calls it, and lets simulated time run. Time stands still between those runs, so an
 * expected text, alpha or position belongs to a known moment, and many of the waits end just
 * before or just after a change is due.
 */
#include "campaign/text/ingame_text_handler.h"
#include "campaign/text/talking_portraits.h"
#include "campaign/text/text_box_handler.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace corvane {
namespace {

class TextWidgets : public GameTest {
protected:
    /// One character a frame.
    Ref<Typewriter> pausingTypewriter() {
        return spawn(R"({Text: {}, Typewriter: {targetText: ., confirmButton: ./Next, charsPerSecond: 30},
                         children: [{name: Next, Button: {}}]})")
            ->find<Typewriter>();
    }
};

TEST_F(TextWidgets, TypingCountsCharactersAndRoundsHalvesToEven) {
    const auto writer =
        spawn("{Text: {text: 日本語の文}, Typewriter: {targetText: ., charsPerSecond: 8}}")->find<Typewriter>();
    // Sixteen frames a second at 8 characters a second give half a character a frame: 0.5, 1, 1.5,
    // 2, 2.5, 3, 3.5. Halves go to the even neighbour, so 0.5 shows 0, 1.5 shows 2 and 2.5 still
    // shows 2. These characters take three bytes each in UTF-8, so counting bytes would give other
    // lengths.
    Time::setFrameCap(16);
    std::vector<int> lengths;
    for (int frame = 0; frame < 7; ++frame) {
        runFrames();
        lengths.push_back(length(writer->targetText->text()));
    }
    EXPECT_THAT(lengths, testing::ElementsAre(0, 1, 2, 2, 2, 3, 4));
}

TEST_F(TextWidgets, ASentenceWaitsForItsConfirmationButTheLastDoesNot) {
    const auto writer = pausingTypewriter();
    int completions = 0;
    writer->onCompletionEnded = Callback<>::unowned([&] { ++completions; });
    writer->setText("Stop. Go!");
    // Two seconds would be enough for all nine characters, so it is the pause after the full stop
    // that holds the text at five.
    runSeconds(2);
    EXPECT_EQ(writer->targetText->text(), "Stop.");
    writer->findInChildren<Button>()->click();
    runSeconds(1);
    EXPECT_EQ(writer->targetText->text(), "Stop. Go!");
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(writer->findInChildren<Button>());
}

TEST_F(TextWidgets, OneConfirmationIsEnoughWhenACharacterTakesSeveralFrames) {
    const auto writer = pausingTypewriter();
    // At 30 frames a second a character now lasts six frames, so the sentence's end stays current
    // for several frames. One confirmation has to cover them, or the writer would pause again at
    // the same full stop.
    writer->charsPerSecond = 5;
    writer->setText("No. Yes");
    runSeconds(2);
    writer->confirmed();
    runSeconds(2);
    EXPECT_TRUE(writer->isReady());
}

TEST_F(TextWidgets, AnEarlyConfirmationEndsTheSentenceAndAPauseEndsAfterTenSeconds) {
    const auto writer = pausingTypewriter();
    writer->setText("A long sentence. More");
    runFrames(2);
    writer->confirmed();
    EXPECT_EQ(writer->targetText->text(), "A long sentence.");
    // After the ten seconds the five characters of " More" need another sixth of a second, so the
    // writer is ready at about 10.2 s: not yet at 9.8, but at 10.8.
    runSeconds(9.8f);
    EXPECT_FALSE(writer->isReady());
    runSeconds(1);
    EXPECT_TRUE(writer->isReady());
}

TEST_F(TextWidgets, ASpeechBoxFitsItsTextIgnoresRepeatsAndHidesInTime) {
    const auto speech = spawn("from: Prefabs/Hud/SpeechBox")->find<IngameTextHandler>();
    const auto box = speech->object().findChild("Box")->find<UiRect>();
    speech->showText("Reloading");
    runSeconds(4);
    EXPECT_NEAR(box->width(), speech->targetText->preferredSize().x + 10, 0.01f);
    speech->showText("Reloading");
    // The end still counts from the first call: the box is gone 7.2 s after it, though only 3.2 s
    // after the repeat.
    runSeconds(3.2f);
    EXPECT_FALSE(box->object().isActive());
    EXPECT_EQ(speech->targetText->text(), "");

    speech->showText("Reloading", 0);
    runSeconds(10);
    EXPECT_EQ(speech->targetText->text(), "Reloading");
}

TEST_F(TextWidgets, AnEmptySpeechBoxLeavesNothingOverTheUnit) {
    const auto speech = spawn("from: Prefabs/Hud/SpeechBox")->find<IngameTextHandler>();
    const auto box = speech->object().findChild("Box");
    speech->showText("Reloading");
    runSeconds(1);
    ASSERT_TRUE(box->isActive());
    // The lessons clear a unit's line by showing nothing, for as long as a line lasts.
    speech->showText("");
    runFrames(2);
    EXPECT_FALSE(box->isActive());
    speech->showText("Cover me", 0);
    runSeconds(1);
    EXPECT_TRUE(box->isActive());
}

TEST_F(TextWidgets, ShowingThePortraitCancelsAPendingHide) {
    const auto bar =
        spawn(R"({Text: {}, TalkingPortraits: {TopStripe: ./Top, BottomStripe: ./Bottom, BottomFadeText: .},
                               children: [{name: Top, CanvasGroup: {}}, {name: Bottom, CanvasGroup: {}}]})")
            ->find<TalkingPortraits>();
    const auto stripe = bar->findInChildren<CanvasGroup>();
    EXPECT_EQ(stripe->alpha(), 0);
    bar->HideTalkingHead(1);
    bar->ShowTalkingHead();
    // The wait runs past the second after which the hide was due, so a hide still pending would
    // show in the alpha.
    runSeconds(2);
    EXPECT_EQ(stripe->alpha(), 1);
    bar->HideTalkingHead(1);
    runSeconds(1.7f);
    EXPECT_FALSE(stripe->object().isActive());
}

TEST_F(TextWidgets, ATipSlidesInAndOut) {
    const auto tip = spawn(R"({TextBoxHandler: {textBoxObj: ./Box, confirmButton: ./Ok, textBoxText: ./Box},
                               children: [{name: Box, rect: {at: [0, 20], size: 300}, Text: {}}, {name: Ok, Button: {}}]})")
                         ->find<TextBoxHandler>();
    const auto box = tip->findInChildren<Text>();
    tip->start(tip->displayTextDelayed("SYS_NO_CONNECTION_TITLE"));
    runSeconds(1);
    EXPECT_EQ(box->text(), "No connection");
    EXPECT_EQ(box->uiRect().anchoredPosition(), Vec2(0, 20));
    tip->dismissText();
    runSeconds(0.4f);
    EXPECT_EQ(box->uiRect().anchoredPosition(), Vec2(-300, 20));
}

}  // namespace

}  // namespace corvane
