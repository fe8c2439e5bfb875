/*
 * Slides a column of quick settings in and out while the dimmer fades with it. _isOpen holds what
 * the player asked for, and the object's active state lasts until the closing slide ends; opening
 * needs both to be false. The sound and music buttons are redrawn from GameData after each toggle,
 * using colours remembered before the first change.
 */
#include "ui/menu/options/settings_screen_handler.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "services/device/device_service.h"
#include "services/services.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr TweenTiming kSlide{.seconds = 0.3f, .ease = Ease::OutSine, .realTime = true};
constexpr Vec3 kOutOfSight{-250, 0, 0};

}  // namespace

void SettingsScreenHandler::describe(Type<SettingsScreenHandler>& type) {
    DESCRIBE_FIELDS(type, soundDisabledImage, musicDisabledImage, soundButtonBg, musicButtonBg, dimmerImage,
                    disabledColor, buttonBase, FACEBOOK_ADDRESS, TWITTER_ADDRESS);
    DESCRIBE_METHODS(type, openSettings, closeSettings, toggleSounds, toggleMusic, openFacebook, openTwitter);
}

void SettingsScreenHandler::onStart() {
    rememberColors();
    // If the object is first activated by openSettings, this runs with the screen already open,
    // and without the check the screen would close itself.
    if (!_isOpen) object().setActive(false);
}

void SettingsScreenHandler::rememberColors() {
    // The colours are taken once, before refreshButtons or a fade alters them. A later reading
    // could take disabledColor for a button's normal colour.
    if (std::exchange(_initDone, true)) return;
    _soundBgColor = soundButtonBg->color();
    _musicBgColor = musicButtonBg->color();
    _dimmerColor = dimmerImage->color();
}

void SettingsScreenHandler::openSettings() {
    if (_isOpen || object().isActiveSelf()) return;
    _isOpen = true;
    rememberColors();
    object().setActive(true);
    refreshButtons();

    // The last closing left the dimmer transparent and the column at x -250, so both are put back
    // before the tweens that start from out of sight. The column rests at half its width: 200 wide
    // gives x 100.
    dimmerImage->setColor(_dimmerColor);
    buttonBase->setAnchoredPosition(buttonBase->anchoredPosition().withX(buttonBase->width() / 2));
    tween(this).fadeFrom(0).timing(kSlide);
    tween(buttonBase).moveFrom(kOutOfSight).anchored().onlyX().timing(kSlide);
}

void SettingsScreenHandler::closeSettings() {
    if (!std::exchange(_isOpen, false)) return;
    tween(buttonBase).moveTo(kOutOfSight).anchored().onlyX().timing(kSlide);
    // The object stays active until the fade is done, which is what makes openSettings refuse in
    // the meantime.
    tween(this).fadeTo(0).timing(kSlide).then({this, [this] { object().setActive(false); }});
}

void SettingsScreenHandler::toggleSounds() {
    GameData& hub = *GameData::Instance();
    // Both settings are written together, so the one not being toggled is passed back as it is.
    hub.setSoundOptions(!hub.isSoundEnabled(), hub.isMusicEnabled());
    refreshButtons();
}

void SettingsScreenHandler::toggleMusic() {
    GameData& hub = *GameData::Instance();
    hub.setSoundOptions(hub.isSoundEnabled(), !hub.isMusicEnabled());
    refreshButtons();
}

void SettingsScreenHandler::refreshButtons() {
    const GameData& hub = *GameData::Instance();
    soundDisabledImage->object().setActive(!hub.isSoundEnabled());
    soundButtonBg->setColor(hub.isSoundEnabled() ? _soundBgColor : disabledColor);
    musicDisabledImage->object().setActive(!hub.isMusicEnabled());
    musicButtonBg->setColor(hub.isMusicEnabled() ? _musicBgColor : disabledColor);
}

void SettingsScreenHandler::openFacebook() { service<DeviceService>().openAddress(FACEBOOK_ADDRESS); }

void SettingsScreenHandler::openTwitter() { service<DeviceService>().openAddress(TWITTER_ADDRESS); }

}  // namespace corvane
