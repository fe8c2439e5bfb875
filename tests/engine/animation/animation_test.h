/*
 * Shared ground for the animation tests: a listener that records what clip events call, a fixture
 * that reads bone positions, and a matcher to compare them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/describe.h"
#include "support/engine_test.h"

namespace corvane {

/// Notes the animation events that reach it.
class EventEar : public Component {
public:
    static void describe(Type<EventEar>& type) { DESCRIBE_METHODS(type, hear, vanish); }

    void hear(const std::string& word) { heard.push_back(word); }
    // Destroys the unit at once, while the clip that raised the event is still being played.
    void vanish() { destroyNow(object()); }

    std::vector<std::string> heard;
};

class AnimationTest : public EngineTest {
protected:
    AnimationTest() { registerTypes<EventEar>(); }

    Vec3 placeOf(std::string_view bone) const { return unit->findChild(bone)->localPosition(); }

    Ref<SceneObject> unit;
};

// Compares by distance, within 0.002, and takes whole numbers as well as fractions.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return distance(arg, Vec3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}) < 2e-3f;
}

}  // namespace corvane
