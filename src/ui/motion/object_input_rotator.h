#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace corvane {

/// Turns a model about its middle, a degree for each pixel that a finger drags over this object.
class ObjectInputRotator : public Component, public DragHandler {
public:
    static void describe(Type<ObjectInputRotator>& type);

    void setTarget(Ref<SceneObject> model);

    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;

    bool isDragging = false;

private:
    void onStart() override { setTarget(target); }

    Ref<SceneObject> target;
    /// Ignore sideways drags, and upward ones.
    bool lockX = false;
    bool lockY = false;
    Vec3 center;
};

}  // namespace corvane
