#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

class EnemySpawner;
class Image;
class IngameTextHandler;
class ObjectiveCircle;
class PlayerSkillsData;
class SoundSource;

/// The base of whatever the hero works on by standing in a circle: the parts that it is made of, what speeds the
/// work up, and how its end is shown.
class ObjectiveCommon : public Component {
public:
    /// The factor on an objective's timer this frame. A robot with the light class's skill helps while it is in range.
    float ObjectiveTimeRobotCompletionBoost(Vec3 objectivePosition, float squaredRadius);

protected:
    /// Finds the parts, hides the circle and switches the spawner off.
    void onCreate() override;

    /// This frame's time, with the robot's help.
    float workThisFrame();
    void sendWaves(bool on);
    /// One frame of a looped sound, which may be none, swelling from its start or dying away to its stop.
    static void fadeIn(Ref<SoundSource> loop, float elapsed);
    static void fadeOut(Ref<SoundSource> loop);

    /// A designer's time, less what the hero's passive skill saves.
    static float withFasterCompletion(float duration);
    /// The text of the key, or until the tutorial is over a plain request to step into the circle.
    static std::string enterPrompt(std::string_view key);

    /// Shows the text of the key over the objective: for that long, or until it is replaced.
    void say(std::string_view key, float duration = 0);
    /// Says that the objective is done and lets the bar pulse in the colour for that. Both then go away.
    void showCompletion(Image& frame, Image& fill);
    /// After a moment, folds the bar away and hides the prompt.
    Routine hideProgress(Ref<Image> frame);
    /// Gives every animator under the object "isCompleted".
    static void playEnding(const SceneObject& captured);
    /// Switches the object off once its ending has played.
    Routine delayedDestroy(Ref<SceneObject> captured);

    /// The first of each among the children.
    Ref<ObjectiveCircle> _objectiveCircle;
    Ref<IngameTextHandler> _ingameText;
    /// On the same object; may be none.
    Ref<EnemySpawner> _spawner;

private:
    Ref<PlayerSkillsData> _skillsData;
    /// Of the circle as it was made, however it shrinks later.
    float sqrRadius = 0;
};

}  // namespace corvane
