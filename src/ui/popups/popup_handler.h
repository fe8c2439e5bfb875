#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace corvane {

class Button;
class Image;
class InputField;
class Text;

/// What a popup shows and does. Leave out what it does not need:
///
///     popup->ShowPopup({.headerText = title, .popupText = body, .okButton = Localizer::text("OK"),
///                       .onlyOkButton = true, .ok = {this, &Shop::refresh}});
struct PopupContent {
    /// None keeps the text of the popup shown before.
    std::optional<std::string> headerText;
    std::optional<std::string> popupText;
    /// The object's name while it is open, which analytics report as the screen.
    std::string popupTitle = "Popup";
    std::string okButton;
    std::string backButton;
    std::string additionalButton;
    std::string inputPlaceholder;
    /// Hides the additional button too.
    bool onlyOkButton = false;
    bool addAdditionalButton = false;
    bool addInputField = false;
    Callback<> ok;
    Callback<> back;
    Callback<> additional;
};

/// How every popup arrives: large, and springing down to its size, also while the game is paused.
void springIn(SceneObject& popup);

/// The modal popup that a scene reuses for all its questions and messages. Its template is Prefabs/Popups/Dialog.
class PopupHandler : public Component {
public:
    static void describe(Type<PopupHandler>& type);

    /// The texts are final ones. On an open popup it replaces them and the three buttons' actions.
    void ShowPopup(PopupContent content);
    /// With all three buttons and the close button, whatever the content's flags say.
    void ShowPopupTripleButtonWithClose(PopupContent content, Color backButtonColor, Callback<> close);
    /// The header, the body and the labels are keys.
    void ShowPopupBasedOnLocalisationIDs(PopupContent content);
    /// Binds a key to the `LocalizeThis` on or below an object.
    static void SetLocalization(SceneObject& obj, const std::string& lockitId);

    /// Runs the close action, if there is one.
    void ClosePopup();
    bool IsOpened() const { return object().isActiveSelf(); }
    /// Call it before showing. Nothing clears it: every later popup of this object keeps the back key blocked.
    void DisableAndroidBackButton() { AndroidBackButtonDisabled = true; }

    void OnOkClick() { click(OnOk); }
    void OnBackClick() { click(OnBack); }
    void OnAdditionalClick() { click(OnAdditional); }
    /// The back key: runs the first there is of the close, back and ok actions, and closes.
    void OnBackButton();

    void SetOnOkAction(Callback<> action) { OnOk = std::move(action); }
    void SetOnBackAction(Callback<> action) { OnBack = std::move(action); }
    void SetOnAdditionalAction(Callback<> action) { OnAdditional = std::move(action); }
    void SetOnCloseAction(Callback<> action) { OnClose = std::move(action); }
    Callback<> GetOnOkAction() const { return OnOk; }
    Callback<> GetOnBackAction() const { return OnBack; }
    Callback<> GetOnAdditionalAction() const { return OnAdditional; }
    Callback<> GetOnCloseAction() const { return OnClose; }

    /// Keeps only the letters and digits of the input field.
    void UpdateField();
    /// Takes the field's text, or its placeholder when it is empty, for the player's name, and closes.
    void setNewPlayerName();
    void generateRandomName();

    /// Showing leaves it alone, and closing switches it on again.
    bool AutoCloseOnButtonClick = true;

    Ref<Button> BackButton, OkButton, AdditionalButton;
    Ref<Image> BackButtonImage, OkButtonImage, AdditionalButtonImage;
    Ref<Text> BackButtonText, OkButtonText, AdditionalButtonText;
    Color BackButtonColor, OkButtonColor, AdditionalButtonColor;
    Ref<Text> HeaderText, PopupText;
    /// Optional.
    Ref<InputField> mainInputField;
    Ref<Text> mainInputFieldPlaceholder;
    Ref<Image> BackgroundImage;
    Ref<SceneObject> CloseButton;

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void showTexts(const PopupContent& content);
    void paintBackButton(Color color);
    void click(Callback<> action);
    void closeSilently();

    Callback<> OnOk, OnBack, OnAdditional, OnClose;
    Color backgroundColor;
    bool AndroidBackButtonDisabled = false;
    bool isSwallowingBackKey = false;
};

}  // namespace corvane
