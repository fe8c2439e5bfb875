/*
 * Reads the colours off one flag and puts such a set on any flag, together with the matching icon
 * and material.
 */
#include "ui/mission/star_container.h"

#include "engine/render/material.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace corvane {

void StarContainer::describe(Type<StarContainer>& type) {
    DESCRIBE_FIELDS(type, flagCenterImage, flagImage, starIconSuccess, starIconFail, description, timerText);
}

StarContainer::Look StarContainer::look() const {
    return {flagImage->color(), flagCenterImage->color(), description->color()};
}

// Exactly one of the two icons is left active. Every part is set on each call, so nothing of an
// earlier look remains.
void StarContainer::show(bool isObtained, const Look& colors, const AssetRef<Material>& material) const {
    starIconSuccess->object().setActive(isObtained);
    starIconFail->object().setActive(!isObtained);
    description->setColor(colors.text);
    flagImage->setColor(colors.flag);
    flagCenterImage->setColor(colors.center);
    // Assigned even when null, which takes an earlier shine off again.
    starIconSuccess->material = flagImage->material = material;
}

}  // namespace corvane
