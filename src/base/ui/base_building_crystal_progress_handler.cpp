/*
 * Passes the progress on as the fill amount of an image, and does nothing when the fill object or
 * its image is absent.
 */
#include "base/ui/base_building_crystal_progress_handler.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"

namespace corvane {

void BaseBuildingCrystalProgressHandler::describe(Type<BaseBuildingCrystalProgressHandler>& type) {
    DESCRIBE_FIELDS(type, CrystalsProgressRoot, CrystalsProgressFill);
}

void BaseBuildingCrystalProgressHandler::SetProgress(float Value) {
    if (!CrystalsProgressFill) return;
    if (const Ref<Image> fill = CrystalsProgressFill->find<Image>()) fill->setFillAmount(Value);
}

}  // namespace corvane
