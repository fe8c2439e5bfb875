#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

class Image;
class IngameTextHandler;
class PlayerSkillsData;

/// The base of whatever the hero works on by standing in a circle: what speeds the work up, and how its end is shown.
class ObjectiveCommon : public Component {
public:
    /// The factor on an objective's timer this frame. A robot with the light class's skill helps while it is in range.
    float ObjectiveTimeRobotCompletionBoost(Vec3 objectivePosition, float sqrRadius);

protected:
    /// A designer's time, less what the hero's passive skill saves.
    static float withFasterCompletion(float duration);
    /// The text of the key, or until the tutorial is over a plain request to step into the circle.
    static std::string enterPrompt(std::string_view key);

    /// Says that the objective is done and lets the bar pulse in the colour for that. Both then go away.
    void showCompletion(Image& frame, Image& fill, Ref<IngameTextHandler> prompt);
    /// Switches the object off once its ending has played.
    Routine delayedDestroy(Ref<SceneObject> captured);

private:
    Routine hideProgress(Ref<Image> frame, Ref<IngameTextHandler> prompt);

    Ref<PlayerSkillsData> _skillsData;
};

}  // namespace corvane
