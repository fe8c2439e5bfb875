/*
 * Switches on the popup's middle block and writes a number into it as plain decimal text.
 */
#include "base/tutorial/base_building_popup_handler.h"

#include <string>

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace corvane {

void BaseBuildingPopupHandler::describe(Type<BaseBuildingPopupHandler>& type) {
    type.base<PopupHandler>();
    DESCRIBE_FIELDS(type, ResourcesInTheMiddle, ResourceAmountInTheMiddle, ResourceIconImageInTheMiddle,
                    HCIconOnButton);
}

void BaseBuildingPopupHandler::ShowResourcesInTheMiddle(int AmountOfResources) {
    if (!ResourcesInTheMiddle) return;
    ResourcesInTheMiddle->setActive(true);
    // The block is already on by now, so a popup without this text still shows the rest of its
    // block.
    if (ResourceAmountInTheMiddle) ResourceAmountInTheMiddle->setText(std::to_string(AmountOfResources));
}

}  // namespace corvane
