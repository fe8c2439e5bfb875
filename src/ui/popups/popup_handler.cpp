/*
 * Fills and shows one reusable popup, and routes its buttons and the back key to stored callbacks.
 * ShowPopup() activates the object, which leads to onEnable(), and then writes texts, actions and
 * colours; the other two Show methods prepare the content and pass through it. The closing paths
 * meet in ClosePopup(), which clears the actions and deactivates the object. onEnable() and
 * onDisable() pair up the window stack and the blocking of the back key.
 */
#include "ui/popups/popup_handler.h"

#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "leaderboards/player_name_generator.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "shell/localization/localize_this.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"
#include "ui/popups/android_back_button_manager.h"

namespace corvane {
namespace {

constexpr float kSpringScale = 2.5f;
constexpr TweenTiming kSpring{.seconds = 0.25f, .ease = Ease::Spring, .realTime = true};
constexpr float kBackButtonShade = 0.9f;

}  // namespace

void springIn(SceneObject& popup) {
    // An earlier spring may have been cut off part way, so the scale goes back to one before the
    // next begins.
    popup.setLocalScale(Vec3::one());
    tween(popup).scaleFrom(kSpringScale).timing(kSpring);
}

void PopupHandler::describe(Type<PopupHandler>& type) {
    DESCRIBE_FIELDS(type, BackButton, OkButton, AdditionalButton, BackButtonImage, OkButtonImage, AdditionalButtonImage,
                    BackButtonText, OkButtonText, AdditionalButtonText, BackButtonColor, OkButtonColor,
                    AdditionalButtonColor, HeaderText, PopupText, mainInputField, mainInputFieldPlaceholder,
                    BackgroundImage, CloseButton);
    DESCRIBE_METHODS(type, ClosePopup, OnOkClick, OnBackClick, OnAdditionalClick, OnBackButton, UpdateField,
                     setNewPlayerName, generateRandomName);
}

void PopupHandler::onEnable() {
    BackButtonImage->setColor(BackButtonColor);
    OkButtonImage->setColor(OkButtonColor);
    AdditionalButtonImage->setColor(AdditionalButtonColor);
    backgroundColor = BackgroundImage->color();
    if (GameData::Instance()) GameData::Instance()->pushWindowOnStack(object());
    springIn(object());

    // Remembers whether this popup really pushed an action, so that onDisable() pops only then,
    // even if the flag was set in the meantime.
    isSwallowingBackKey = AndroidBackButtonDisabled && AndroidBackButtonManager::Instance();
    // An action that does nothing, not a null one: null would pop the entry below instead of
    // covering it.
    if (isSwallowingBackKey) AndroidBackButtonManager::Instance()->SetAndroidBackButton([] {});
}

void PopupHandler::onDisable() {
    if (std::exchange(isSwallowingBackKey, false) && AndroidBackButtonManager::Instance())
        AndroidBackButtonManager::Instance()->SetAndroidBackButton(nullptr);
    if (GameData::Instance()) GameData::Instance()->popLastWindowFromStack();
}

void PopupHandler::onUpdate() {
    // The press is taken before the flag is tested, so a blocked popup still uses it up.
    if (AndroidBackButtonManager::takeUnclaimedPress() && !AndroidBackButtonDisabled) OnBackButton();
}

void PopupHandler::ShowPopup(PopupContent content) {
    // Activation comes first because onEnable() records the backgroundColor that is written back
    // below.
    object().setActive(true);
    object().setName(content.popupTitle);
    CloseButton->setActive(false);
    // onlyOkButton wins over addAdditionalButton when both are set.
    BackButton->object().setActive(!content.onlyOkButton);
    AdditionalButton->object().setActive(content.addAdditionalButton && !content.onlyOkButton);
    setActiveIfAny(mainInputField, content.addInputField);
    showTexts(content);
    OnOk = std::move(content.ok);
    OnBack = std::move(content.back);
    OnAdditional = std::move(content.additional);
    BackgroundImage->setColor(backgroundColor);
    // Removes a back button colour left by an earlier ShowPopupTripleButtonWithClose().
    paintBackButton(BackButtonColor);
}

void PopupHandler::showTexts(const PopupContent& content) {
    const auto write = [](const Ref<Text>& label, const std::string& text) {
        // A button that is hidden now and shown later must not take its final text for a key.
        if (const Ref<LocalizeThis> localizer = label->find<LocalizeThis>()) localizer->HasBeenLocalized = true;
        label->setText(text);
    };
    if (content.headerText) write(HeaderText, *content.headerText);
    if (content.popupText) write(PopupText, *content.popupText);
    if (mainInputField) write(mainInputFieldPlaceholder, content.inputPlaceholder);
    write(OkButtonText, content.okButton);
    write(BackButtonText, content.backButton);
    if (content.addAdditionalButton) write(AdditionalButtonText, content.additionalButton);
}

void PopupHandler::paintBackButton(Color color) {
    for (const Ref<Image>& image : BackButton->findAllInChildren<Image>()) image->setColor(color * kBackButtonShade);
}

void PopupHandler::ShowPopupTripleButtonWithClose(PopupContent content, Color backButtonColor, Callback<> close) {
    // The flags must be set before ShowPopup() reads them.
    content.onlyOkButton = false;
    content.addAdditionalButton = true;
    content.addInputField = false;
    ShowPopup(std::move(content));
    // From here on the order matters too: ShowPopup() hides the close button and repaints the back
    // button.
    CloseButton->setActive(true);
    OnClose = std::move(close);
    paintBackButton(backButtonColor);
}

void PopupHandler::ShowPopupBasedOnLocalisationIDs(PopupContent content) {
    const auto translate = [](const Ref<Text>& label, std::string& id, bool breaksLines = false) {
        // The key is bound before the next line overwrites it with its translation, which
        // ShowPopup() then takes as final text. An empty key is bound as well, but not looked up.
        SetLocalization(label->object(), id);
        if (!id.empty()) id = breaksLines ? Localizer::textWithLineBreaks(id) : Localizer::text(id);
    };
    if (content.headerText) translate(HeaderText, *content.headerText);
    if (content.popupText) translate(PopupText, *content.popupText, true);
    translate(OkButtonText, content.okButton);
    translate(AdditionalButtonText, content.additionalButton);
    translate(BackButtonText, content.backButton);
    ShowPopup(std::move(content));
}

void PopupHandler::SetLocalization(SceneObject& obj, const std::string& lockitId) {
    const Ref<LocalizeThis> localizer = obj.findInChildren<LocalizeThis>(Search::InactiveToo);
    if (!localizer) return;
    const Ref<Text> label = localizer->find<Text>();
    // A label that has not been localized yet carries the key as its text; after that only
    // StringId changes.
    if (label && !localizer->HasBeenLocalized) label->setText(lockitId);
    localizer->StringId = lockitId;
}

void PopupHandler::ClosePopup() {
    // Runs before the reset, so whatever the close action sets or shows on this same popup is
    // cleared and hidden again.
    OnClose();
    AutoCloseOnButtonClick = true;
    OnOk = OnBack = OnAdditional = OnClose = nullptr;
    object().setName("Popup");
    object().setActive(false);
}

void PopupHandler::closeSilently() {
    // With the close action dropped, ClosePopup() does its reset without running it.
    OnClose = nullptr;
    ClosePopup();
}

// The callback comes by value because it may call ShowPopup() or ClosePopup(), which replace the
// stored one while it runs.
void PopupHandler::click(Callback<> action) {
    action();
    // Read after the action, which can therefore keep the popup open by setting the flag to false.
    // Left true, the popup closes even if the action has just shown new content on it.
    if (AutoCloseOnButtonClick) closeSilently();
}

void PopupHandler::OnBackButton() {
    (OnClose ? OnClose : OnBack ? OnBack : OnOk)();
    // Closes whatever AutoCloseOnButtonClick says, and silently, so that a close action run above
    // does not run twice.
    closeSilently();
}

void PopupHandler::UpdateField() {
    std::u32string characters = toCharacters(mainInputField->text());
    // Tests whole characters, not bytes: "A_b 7!" becomes "Ab7".
    std::erase_if(characters, [](char32_t character) { return !isLetterOrDigit(character); });
    mainInputField->setText(fromCharacters(characters));
}

void PopupHandler::setNewPlayerName() {
    GameData& hub = *GameData::Instance();
    const std::string& typed = mainInputField->text();
    hub.setPlayerName(typed.empty() ? mainInputFieldPlaceholder->text() : typed);
    TrophiesManager::SetTrophyProgressToCompleted(hub.getTrophies()->ChangePlayerName);
    hub.savePlayerData();
    // Unlike the three buttons, this also runs the close action.
    ClosePopup();
}

void PopupHandler::generateRandomName() { mainInputField->setText(PlayerNameGenerator::GenerateNewPlayerName()); }

}  // namespace corvane
