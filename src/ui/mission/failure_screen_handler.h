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
    /// The panel of a lost live-event match, which offers no revive at all: the match is over once it is lost, and
    /// a hero brought back would fight on with nothing left to end it.
    void showWithoutRevives();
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

    void open();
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
