#pragma once

#include <vector>

#include "engine/render/ribbon.h"

namespace corvane {

/// A streak along the path that its object took lately. It starts at the object.
class TrailRenderer : public Ribbon {
public:
    static void describe(Type<TrailRenderer>& type);

    /// Forgets the path, as is wanted after a jump to another place.
    void clear() { _marks.clear(); }

    /// How many seconds of the path are shown.
    float time = 0.3f;
    float minVertexDistance = 0.1f;
    bool emitting = true;

private:
    struct Mark {
        Vec3 position;
        float time;
    };

    void onLateUpdate() override;
    void onDisable() override;
    int pointCount() const override;
    Vec3 pointAt(int index) const override;
    void trimTail();

    /// Oldest first.
    std::vector<Mark> _marks;
};

}  // namespace corvane
