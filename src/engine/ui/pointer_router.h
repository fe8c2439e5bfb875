#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace corvane {

struct Touch;

/// Whether the object has an active and enabled component that implements `Handler`.
template <class Handler>
bool hasHandler(const SceneObject& object) {
    return std::ranges::any_of(object.componentsInPlace(), [](const Component* component) {
        return component->isActiveAndEnabled() && dynamic_cast<const Handler*>(component);
    });
}

/// The nearest object, from `start` upwards, with an enabled component that implements `Handler`.
template <class Handler>
Ref<SceneObject> nearestHandler(Ref<SceneObject> start) {
    for (; start; start = start->parent()) {
        if (hasHandler<Handler>(*start)) return start;
    }
    return {};
}

/// Turns each frame's fingers, wheel and keys into the events of pointer.h.
class PointerRouter : public Tracked {
public:
    PointerRouter();

    float dragThreshold = 10;
    bool isEnabled = true;

private:
    /// What one finger has hold of.
    struct Gesture {
        PointerEvent event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        Ref<SceneObject> tappedInWorld;
        bool isDragging = false;
    };

    void dispatch();
    /// What a finger that lands takes hold of.
    static Gesture aim(const Touch& touch);
    Gesture press(Gesture gesture);
    void move(Gesture& gesture, const Touch& touch) const;
    static void release(const Gesture& gesture, bool mayClick);

    std::vector<Gesture> gestures;
};

}  // namespace corvane
