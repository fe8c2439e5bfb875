/*
 * Passes game code's messages to the engine log and its lines to the debug renderer. Each message
 * carries the path of its context object as origin, or an empty one without a context.
 */
#include "state/debug.h"

#include "engine/core/log.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/engine.h"
#include "state/utils.h"

namespace corvane {
namespace {

constexpr int kCircleSegments = 16;

std::string originOf(Ref<SceneObject> context) { return context ? context->path() : std::string(); }

}  // namespace

bool Debug::isDebugBuild() { return Engine::options().development; }

void Debug::Log(std::string_view message, Ref<SceneObject> context) { Log::info(message, originOf(context)); }

void Debug::LogWarning(std::string_view message, Ref<SceneObject> context) { Log::warning(message, originOf(context)); }

void Debug::LogError(std::string_view message, Ref<SceneObject> context) { Log::error(message, originOf(context)); }

void Debug::DrawLine(Vec3 start, Vec3 end, Color color, float duration) {
    DebugLines::line(start, end, color, duration);
}

void Debug::Break() {
    // A time scale of 0 halts game time; it stays so until something sets the scale again.
    if (isDebugBuild()) Time::setScale(0);
}

void DebugDraw::DrawHorizontalCircle(Color color, Vec3 position, float radius, float duration) {
    const std::vector<Vec3> points = Utils::getCirclePoints(position, radius, kCircleSegments);
    // Segment i joins points i and i + 1, so the last one reads points[16]: the list must hold one
    // point more than there are segments, with the last closing the circle.
    for (int i = 0; i < kCircleSegments; ++i) Debug::DrawLine(points[i], points[i + 1], color, duration);
}

}  // namespace corvane
