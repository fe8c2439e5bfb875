#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace corvane {

class Button;
class Image;
class Text;

/// What a lost mission ends with: at most one way to revive, a retry, and the way to the menu. Its parent is the
/// results screen.
class FailureScreenHandler : public Component {
public:
    static void describe(Type<FailureScreenHandler>& type);

    void showFailureScreen();
    /// Those for a video and for gems. A revive that the player owns stays on offer.
    void hideReviveButtons();

    void reviveForUsableRevives();
    void reviveForVideo();
    void reviveForHC();
    void restartMission();
    /// Declines, and goes to the main menu.
    void continuePressed();

private:
    void onUpdate() override;

    void withdrawOffers();
    void chooseOffer();
    void offerGems();
    void GrayOutRevive();
    void OnRewardedVideoEnded(bool success);
    void ReviveNow();
    void leaveFor(std::string scene, std::string_view choice);

    Ref<Button> ReviveForVideoButton;
    Ref<Button> ReviveForHCButton;
    Ref<Button> ReviveForUsableRevive;
    Ref<Text> ReviveForHCAmountText;
    int ReviveForHCAmount = 5;
    Ref<Image> ReviveHCButtonImage;
    Color grayOutColor;
};

}  // namespace corvane
