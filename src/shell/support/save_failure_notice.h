#pragma once

#include <string>

#include "engine/data/data_folder.h"
#include "state/persistent.h"

namespace corvane {

class PopupHandler;

/// Tells the player, in any scene, that progress is not being saved, and why: a data folder or settings file that
/// cannot be written to, a full disk, a folder or the like where the settings file belongs that cannot be moved away,
/// or another failure of the settings store. The last save stays as it was, and the
/// store tries again at each save; the popup comes once for each run of failures. Its template is
/// Prefabs/Managers/SaveFailureNotice.
class SaveFailureNotice : public Persistent<SaveFailureNotice> {
public:
    static void describe(Type<SaveFailureNotice>& type);

    /// The key of the text that explains the problem.
    static const char* messageKey(StorageProblem problem);

private:
    void onUpdate() override;
    void show(StorageProblem problem);
    /// The folder or file that cannot be written to, or what stands in the file's place.
    static std::string lockedPath();

    Ref<PopupHandler> popup;
    StorageProblem shownProblem = StorageProblem::none;
};

}  // namespace corvane
