/*
 * Passes texts to the banner's widgets and starts its sound and particles whenever the object is
 * enabled. Filling and showing are independent, so the owner may set the texts before or after
 * switching the banner on.
 */
#include "base/tutorial/base_building_objective_popup.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/audio/audio_manager.h"

namespace corvane {

void BaseBuildingObjectivePopup::describe(Type<BaseBuildingObjectivePopup>& type) {
    type.base<ObjectivePopup>();
    DESCRIBE_FIELDS(type, PanelTitle, Underline, UnderlineFat, PaneLeft, PaneRight, ParticlesToEnableOnStart);
}

void BaseBuildingObjectivePopup::onEnable() {
    if (soundToPlay != SoundIds::SOUND_NONE) playSound(soundToPlay);
    if (ParticlesToEnableOnStart) ParticlesToEnableOnStart->setActive(true);
}

void BaseBuildingObjectivePopup::SetPopupContents(const std::string& Title, const std::string& ObjectiveName) {
    if (PanelTitle) PanelTitle->setText(Title);
    // `objectiveName` is not declared in this class but comes from the base class; the parameter
    // differs from it only in its capital letter.
    if (objectiveName) objectiveName->setText(ObjectiveName);
}

}  // namespace corvane
