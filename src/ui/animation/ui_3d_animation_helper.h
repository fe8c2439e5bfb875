#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace corvane {

/// Walks a model of a menu scene from its first waypoint to its last and back, idling at both ends. It sets out
/// towards waypoint 1, so it needs at least two.
class UI3DAnimationHelper : public Component {
public:
    static void describe(Type<UI3DAnimationHelper>& type);

    /// Idles for a while, then walks again; `move` is whether it stays idle after that.
    Routine IdleFor(float waitTime, bool move);

private:
    void onUpdate() override;
    void play(const std::string& clip) const;
    void pauseAtEnd();

    Ref<SceneObject> ObjectToMove;
    Ref<SceneObject> target;
    /// Units a second of game time.
    float speed = 1;
    std::vector<Ref<SceneObject>> targetList;
    int pos = 1;
    bool moveBack = false;
    bool Idle = false;
    std::string IdleAnim = "idle";
    std::string walkAnim = "walk";
    float IdleTime = 2;
};

}  // namespace corvane
