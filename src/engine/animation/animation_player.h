#pragma once

#include <vector>

#include "engine/animation/rig.h"
#include "engine/scene/component.h"

namespace corvane {

/// What the clip player and the animator share: a rig, a turn in each frame's animation phase while enabled, and the
/// delivery of clip events. They run whether or not anything is drawn.
class AnimationPlayer : public Component {
public:
    /// Looks for the bones anew and takes their present pose as the rest pose. Call it after swapping the model.
    void rebind();

    /// Moves on by `seconds`, poses the bones and raises the events passed. The engine does this once a frame.
    void advance(float seconds);

    /// Keeps playing while game time stands still, as in a pause menu.
    bool realTime = false;

protected:
    void onEnable() override;

    /// Moves the clock on and mixes the clips into `rig()`. False leaves the objects as they are.
    virtual bool animate(float seconds) = 0;
    /// Whether what is below an object is left to a player of its own.
    virtual Rig::Boundary boundary() const = 0;

    Rig& rig();
    /// Notes the events from `from` up to `to`, both in lengths of the clip, to be raised once the bones are posed.
    void passEvents(const AnimationClip& clip, float from, float to);

private:
    friend class AnimationSystem;

    void raise(const ClipEvent& event);

    Rig bones;
    std::vector<const ClipEvent*> dueEvents;
    bool isListed = false;
};

}  // namespace corvane
