#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "support/game_test.h"
#include "ui/popups/android_back_button_manager.h"
#include "ui/popups/popup_handler.h"

namespace corvane {
namespace {

class Popups : public GameTest {
protected:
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

TEST_F(Popups, ShowsKeysOrTextsAndKeepsWhatIsLeftOut) {
    popup->ShowPopupBasedOnLocalisationIDs({.headerText = "SYS_NO_CONNECTION_TITLE",
                                            .popupTitle = "Offline",
                                            .okButton = "OK",
                                            .onlyOkButton = true,
                                            .addAdditionalButton = true});
    EXPECT_EQ(hub().getCurrentScreenName(), "Offline");
    EXPECT_FALSE(popup->BackButton->object().isActive() || popup->AdditionalButton->object().isActive());

    popup->ShowPopup({.backButton = "No thanks"});
    EXPECT_EQ(popup->HeaderText->text(), "No connection");
    EXPECT_EQ(popup->BackButtonText->text(), "No thanks");
}

TEST_F(Popups, ADisabledBackKeyStaysSoForEveryLaterPopupOfThatObjectAndSparesTheActionBelow) {
    AndroidBackButtonManager::Instance()->SetAndroidBackButton(note('p'));
    popup->DisableAndroidBackButton();
    popup->ShowPopup({.ok = note('o')});
    pressBackKey();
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
    popup->DisableAndroidBackButton();
    popup->ClosePopup();
    EXPECT_TRUE(hub().executeAndroidBackButtonAction());
    EXPECT_EQ(heard, "p");
}

TEST_F(Popups, ASceneLoadEmptiesTheBackKeyStack) {
    AndroidBackButtonManager::Instance()->SetAndroidBackButton(note('a'));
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
    popup->mainInputField->setText("Żó ł_7!");
    popup->setNewPlayerName();
    EXPECT_EQ(hub().getPlayerName(), "Żół7");
}

}  // namespace

}  // namespace corvane
