#pragma once

#include "engine/scene/component.h"
#include "shell/audio/sound_ids.h"

namespace corvane {

class Text;

/// The banner that names a completed objective. It puts itself on the HUD, and goes after a while.
class ObjectivePopup : public Component {
public:
    static void describe(Type<ObjectivePopup>& type);

    Ref<Text> objectiveName;
    Ref<Text> textHead;

protected:
    void onCreate() override;

    SoundIds soundToPlay = SoundIds::SOUND_OBJECTIVE_COMPLETED;

private:
    Routine DestroyPopup();
};

}  // namespace corvane
