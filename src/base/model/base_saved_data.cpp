// The part of `BaseController` that reads the saved base over the slots and writes it back.

#include "base/controller/base_controller.h"
#include "base/model/base_builder_data.h"
#include "state/game_data.h"

namespace corvane {
namespace {

// Serves both directions: loading copies from the record to the controller and saving copies back,
// so a field added here is restored as well as stored.
template <class From, class To>
void copyBaseWideFields(const From& from, To& to) {
    to.PauseStart = from.PauseStart;
    to.PauseEnd = from.PauseEnd;
    to.LastClaimedResultTime = from.LastClaimedResultTime;
    to.DroneActiveStart = from.DroneActiveStart;
    to.DroneActiveEnd = from.DroneActiveEnd;
    to.TutorialSeen = from.TutorialSeen;
}

}  // namespace

void BaseController::LoadBaseData() {
    // Saving here puts the slots as the configuration made them over the stored ones, along with
    // the controller's own pause, claim and drone times.
    if (DoNotLoadSavedData) return SaveBaseData();

    const BaseBuilderData& saved = GameData::Instance()->GetBaseBuilderData();
    for (const BaseBuilderSlotData& slot : saved.Slots) OverwriteSlotData(slot);
    copyBaseWideFields(saved, *this);
}

void BaseController::OverwriteSlotData(const BaseBuilderSlotData& SavedSlot) {
    for (BaseSlot& slot : SlotList) {
        if (slot.Id != SavedSlot.Id) continue;
        // The copy comes first, because the type tested next is the one from the record.
        slot.OverwriteSlotData(SavedSlot);
        if (slot.BuildingType != BaseBuildingType::BUILDING_NONE) AlreadyBuilt.push_back(slot.BuildingType);
    }
}

void BaseController::SaveBaseData() {
    if (ControllerMode == BaseControllerMode::MODE_SPECTATOR) return;
    UpdateInGameBuildingAbilities();

    BaseBuilderData& saved = GameData::Instance()->GetBaseBuilderData();
    // The records are rebuilt from `SlotList`, so a record whose id matches no slot is gone after
    // a save.
    saved.Slots.clear();
    for (const BaseSlot& slot : SlotList) saved.Slots.emplace_back().FillInWithSlotData(slot);
    copyBaseWideFields(*this, saved);
    GameData::Instance()->savePlayerData();
}

}  // namespace corvane
