#pragma once

#include "ui/popups/popup_handler.h"

namespace corvane {

class Image;
class Text;

/// The base's own popup: the scene's question popup, with room for an amount of crystals in its middle, for the
/// crystals that the player lacks.
class BaseBuildingPopupHandler : public PopupHandler {
public:
    static void describe(Type<BaseBuildingPopupHandler>& type);

    /// Nothing on a popup without its amount block.
    void ShowResourcesInTheMiddle(int AmountOfResources);

private:
    Ref<SceneObject> ResourcesInTheMiddle;
    Ref<Text> ResourceAmountInTheMiddle;
    Ref<Image> ResourceIconImageInTheMiddle;
    Ref<Image> HCIconOnButton;
};

}  // namespace corvane
