#include "shell/support/save_failure_notice.h"

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/data/settings.h"
#include "engine/scene/describe.h"
#include "engine/scene/engine.h"
#include "shell/localization/localizer.h"
#include "ui/popups/popup_handler.h"

namespace corvane {

void SaveFailureNotice::describe(Type<SaveFailureNotice>& type) { DESCRIBE_FIELDS(type, popup); }

const char* SaveFailureNotice::messageKey(StorageProblem problem) {
    switch (problem) {
        case StorageProblem::readOnly:
            return Engine::isDataFolderReadOnly() ? "SAVE_FAILED_READ_ONLY" : "SAVE_FAILED_READ_ONLY_FILE";
        case StorageProblem::diskFull: return "SAVE_FAILED_DISK_FULL";
        case StorageProblem::noFile: return "SAVE_FAILED_NO_FILE";
        case StorageProblem::none:
        case StorageProblem::other: break;
    }
    return "SAVE_FAILED_OTHER";
}

void SaveFailureNotice::onUpdate() {
    // A save that works again ends the run of failures, so that the next failure is told too.
    const StorageProblem problem = settings().problem();
    if (problem == shownProblem) return;
    shownProblem = problem;
    if (problem != StorageProblem::none) show(problem);
}

std::string SaveFailureNotice::lockedPath() {
    if (settings().problem() == StorageProblem::noFile) return settings().blockingEntry().string();
    // Only the settings file may be locked, in a folder that the game can write to.
    return Engine::isDataFolderReadOnly() ? Engine::options().dataFolder : settings().path().string();
}

void SaveFailureNotice::show(StorageProblem problem) {
    popup->ShowPopup({.headerText = toUpper(Localizer::text("SAVE_FAILED_TITLE")),
                      .popupText = formatText(Localizer::text(messageKey(problem)), lockedPath()),
                      .popupTitle = "SaveFailurePopup",
                      .okButton = toUpper(Localizer::text("OK")),
                      .onlyOkButton = true});
}

}  // namespace corvane
