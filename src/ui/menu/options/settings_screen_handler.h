#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace corvane {

class Image;
class UiRect;

/// A column of quick settings that slides in from the left, over a dimmer on this object.
class SettingsScreenHandler : public Component {
public:
    static void describe(Type<SettingsScreenHandler>& type);

    /// Does nothing while the screen is open or still sliding out.
    void openSettings();
    void closeSettings();
    void toggleSounds();
    void toggleMusic();
    void openFacebook();
    void openTwitter();

private:
    void onStart() override;
    void rememberColors();
    void refreshButtons();

    Ref<Image> soundDisabledImage, musicDisabledImage;
    Ref<Image> soundButtonBg, musicButtonBg;
    Ref<Image> dimmerImage;
    Color disabledColor;
    Ref<UiRect> buttonBase;
    std::string FACEBOOK_ADDRESS, TWITTER_ADDRESS;

    bool _initDone = false;
    bool _isOpen = false;
    Color _soundBgColor, _musicBgColor, _dimmerColor;
};

}  // namespace corvane
