#pragma once

#include <exception>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/format.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"

namespace corvane {

class SceneObject;

/// How game code logs. A message with a `context` names that object as its origin.
class Debug {
public:
    static bool isDebugBuild();

    static void Log(std::string_view message, Ref<SceneObject> context = {});
    static void LogInfo(std::string_view message, Ref<SceneObject> context = {}) { Log(message, context); }
    static void LogWarning(std::string_view message, Ref<SceneObject> context = {});
    static void LogError(std::string_view message, Ref<SceneObject> context = {});
    static void LogException(const std::exception& exception) { LogError(exception.what()); }

    /// The placeholders are those of `formatText`.
    template <class... Arguments>
    static void LogErrorFormat(std::string_view format, const Arguments&... arguments) {
        LogError(formatText(format, arguments...));
    }

    /// Assertions are switched off: this neither logs nor stops.
    template <class... Details>
    static void Assert(bool /*condition*/, const Details&...) {}

    /// Lines in the world, in development builds only. With a duration of 0 they last one frame.
    static void DrawLine(Vec3 start, Vec3 end, Color color = {}, float duration = 0);
    static void DrawRay(Vec3 start, Vec3 direction, Color color = {}, float duration = 0) {
        DrawLine(start, start + direction, color, duration);
    }

    /// Stops game time, in development builds only.
    static void Break();
};

struct DebugDraw {
    static void DrawHorizontalCircle(Color color, Vec3 position, float radius, float duration);
};

}  // namespace corvane
