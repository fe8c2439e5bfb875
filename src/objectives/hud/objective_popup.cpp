/*
 * Places a new popup on the object tagged UICanvas, plays its sound and destroys it after four
 * seconds.
 */
#include "objectives/hud/objective_popup.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "shell/audio/audio_manager.h"

namespace corvane {
namespace {

constexpr Vec3 kPlaceOnCanvas{0, -250, 0};
constexpr float kLifeSeconds = 4;

}  // namespace

void ObjectivePopup::describe(Type<ObjectivePopup>& type) {
    DESCRIBE_FIELDS(type, objectiveName, textHead, soundToPlay);
}

void ObjectivePopup::onCreate() {
    // The parent comes first, because the scale and position set after it are local to that
    // parent.
    object().setParent(SceneObject::findByTag("UICanvas"), Keep::LocalPose);
    object().setLocalScale(Vec3::one());
    object().setLocalPosition(kPlaceOnCanvas);
    playSound(soundToPlay);
    start(DestroyPopup());
}

Routine ObjectivePopup::DestroyPopup() {
    co_await seconds(kLifeSeconds);
    destroy(&object());
}

}  // namespace corvane
