/*
 * Drives one dialog through its handler and checks which action runs, where text lands, what is
 * shown and which player name is stored. Actions add a letter to one string, so their order and
 * number can be read off it. Some tests also set actions through the back button manager and run
 * them through the hub, because the popup shares the back key with whatever lies beneath it.
 */
#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "support/game_test.h"
#include "support/text_places.h"
#include "ui/helpers/text_within.h"
#include "ui/popups/android_back_button_manager.h"
#include "ui/popups/popup_handler.h"

namespace corvane {
namespace {

class Popups : public GameTest {
protected:
    // The callback keeps a pointer to the fixture and must not run after it is gone.
    Callback<> note(char what) {
        return Callback<>::unowned([this, what] { heard += what; });
    }
    void pressBackKey() {
        InputFeed::keyDown(Key::Escape);
        InputFeed::keyUp(Key::Escape);
        runFrames(2);
    }

    Ref<PopupHandler> popup = spawn("from: Prefabs/Popups/Dialog")->find<PopupHandler>();
    std::string heard;
};

// The close action goes before the back action, and that before OK, so the three key presses give
// c, b and o. The click then adds only a; another c would mean that the button ran the close
// action too.
TEST_F(Popups, TheBackKeyRunsOneActionWhileAButtonNeverRunsTheCloseAction) {
    popup->ShowPopupTripleButtonWithClose({.ok = note('o'), .back = note('b')}, Color::red(), note('c'));
    pressBackKey();
    popup->ShowPopup({.ok = note('o'), .back = note('b')});
    pressBackKey();
    popup->ShowPopup({.ok = note('o')});
    pressBackKey();
    popup->ShowPopupTripleButtonWithClose({.additional = note('a')}, Color::red(), note('c'));
    popup->AdditionalButton->click();
    EXPECT_EQ(heard, "cboa");
    EXPECT_FALSE(popup->IsOpened());
}

TEST_F(Popups, ATextOfAnyLengthStaysInsideItsWindowAboveTheButtons) {
    std::string manyWords;
    while (manyWords.size() < 200'000) manyWords += "Supplies reach the outer colonies today. ";
    // Without spaces there is nowhere to wrap between words, so this text has to be broken and cut
    // inside a word.
    const std::string oneWord(5'000, 'W');
    struct Case {
        std::string text;
        bool whole;
    };
    const Case cases[] = {
        {"Thank you for flying with us.", true},
        {manyWords, false},
        {oneWord, false},
        {"Crates for every pilot: " + oneWord, false},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.text.substr(0, 40));
        popup->ShowPopup({.headerText = "INFO", .popupText = std::string(), .okButton = "OK", .onlyOkButton = true});
        showWithinItsBox(*popup->PopupText, expected.text);
        runFrames(20);
        const std::string& shown = popup->PopupText->text();
        EXPECT_EQ(shown == expected.text, expected.whole);
        if (!expected.whole) {
            EXPECT_TRUE(shown.ends_with("…"));
            // A text cut down to the ellipsis alone would pass the check before this one. The size
            // is in bytes, of which the ellipsis takes three.
            EXPECT_GT(shown.size(), 200u) << "the box is filled";
        }
        const Rect window = screenAreaOf(popup->BackgroundImage->object());
        const Rect lines = screenAreaOfLines(*popup->PopupText);
        EXPECT_EQ(window.intersection(lines), lines) << "inside the window";
        EXPECT_LE(lines.yMax(), screenAreaOf(popup->HeaderText->object()).y) << "below the heading";
        EXPECT_FALSE(lines.overlaps(screenAreaOf(popup->OkButton->object()))) << "clear of OK";
        // Rectangles that stay apart do not prove that a tap gets through, so the target at the
        // button's centre is looked up too.
        const std::optional<Vec2> ok = Ui::screenCentreOf(popup->OkButton->object());
        ASSERT_TRUE(ok);
        EXPECT_EQ(Ui::tapTargetAt(*ok), Ref(popup->OkButton->object()));
    }
}

TEST_F(Popups, ShowsKeysOrTextsAndKeepsWhatIsLeftOut) {
    popup->ShowPopupBasedOnLocalisationIDs({.headerText = "SYS_NO_CONNECTION_TITLE",
                                            .popupTitle = "Offline",
                                            .okButton = "OK",
                                            .onlyOkButton = true,
                                            .addAdditionalButton = true});
    EXPECT_EQ(hub().getCurrentScreenName(), "Offline");
    EXPECT_FALSE(popup->BackButton->object().isActive() || popup->AdditionalButton->object().isActive());

    // No header is given here, so the one resolved from the key by the previous call has to
    // remain.
    popup->ShowPopup({.backButton = "No thanks"});
    EXPECT_EQ(popup->HeaderText->text(), "No connection");
    EXPECT_EQ(popup->BackButtonText->text(), "No thanks");
}

TEST_F(Popups, ADisabledBackKeyStaysSoForEveryLaterPopupOfThatObjectAndSparesTheActionBelow) {
    AndroidBackButtonManager::Instance()->SetAndroidBackButton(note('p'));
    popup->DisableAndroidBackButton();
    popup->ShowPopup({.ok = note('o')});
    pressBackKey();
    // Neither o nor p may run: the blocked popup swallows the key instead of passing it to the
    // action beneath.
    EXPECT_EQ(heard, "");
    popup->ClosePopup();
    EXPECT_TRUE(hub().executeAndroidBackButtonAction());
    EXPECT_EQ(heard, "p");

    AndroidBackButtonManager::Instance()->SetAndroidBackButton(nullptr);
    popup->ShowPopup({.ok = note('o')});
    pressBackKey();
    EXPECT_EQ(heard, "p");
    EXPECT_TRUE(popup->object().isActive());
}

TEST_F(Popups, ABackKeyBlockedOnlyAfterShowingTakesNoOtherScreensActionAtClosing) {
    AndroidBackButtonManager::Instance()->SetAndroidBackButton(note('p'));
    popup->ShowPopup({.ok = note('o')});
    // The order matters: the popup was shown while the key still worked. Closing must not take an
    // action off a second time, or p would be lost; an o in the result would mean that the popup's
    // own action had stayed.
    popup->DisableAndroidBackButton();
    popup->ClosePopup();
    EXPECT_TRUE(hub().executeAndroidBackButtonAction());
    EXPECT_EQ(heard, "p");
}

TEST_F(Popups, ASceneLoadEmptiesTheBackKeyStack) {
    AndroidBackButtonManager::Instance()->SetAndroidBackButton(note('a'));
    // With two actions set, losing just the newest is not enough: neither a nor b may turn up,
    // even after the null set below.
    AndroidBackButtonManager::Instance()->SetAndroidBackButton(note('b'));
    loadScene("- name: Other");
    EXPECT_FALSE(hub().getAndroidBackButton());
    AndroidBackButtonManager::Instance()->SetAndroidBackButton(nullptr);
    EXPECT_FALSE(hub().getAndroidBackButton());
}

TEST_F(Popups, ANameHasOnlyLettersAndDigitsAndDefaultsToThePlaceholder) {
    popup->ShowPopup({.inputPlaceholder = "Rookie", .addInputField = true});
    popup->setNewPlayerName();
    EXPECT_EQ(hub().getPlayerName(), "Rookie");

    popup->ShowPopup({.addInputField = true});
    // The space, underscore and exclamation mark go while the letters of two bytes stay, so the
    // filter has to work on characters, not bytes.
    popup->mainInputField->setText("Żó ł_7!");
    popup->setNewPlayerName();
    EXPECT_EQ(hub().getPlayerName(), "Żół7");
}

}  // namespace

}  // namespace corvane
