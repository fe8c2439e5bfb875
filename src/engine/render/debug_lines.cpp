/*
 * Collects coloured line segments during development runs and draws them as thin quads turned
 * towards the viewer. line() appends to a list in the run state and submit() hands what is in it
 * to a render queue. Both reach the list through current(), which drops expired lines the first
 * time it is called in a frame.
 */
#include "engine/render/debug_lines.h"

#include <vector>

#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/render/render_queue.h"
#include "engine/scene/engine.h"

namespace corvane {

namespace {

constexpr Surface kLineSurface{.order = kTransparentOrder + 1000, .depthTest = false, .fog = false};
constexpr float kHalfWidth = 0.025f;

struct Line {
    Vec3 from;
    Vec3 to;
    Color color;
    int frame;
    float endTime;
};

struct ShownLines {
    std::vector<Line> lines;
    int prunedInFrame = -1;

    std::vector<Line>& current() {
        if (std::exchange(prunedInFrame, Time::frame()) != Time::frame()) {
            // A line given 0 seconds has already reached its end time when added; the frame test
            // keeps it until the next frame.
            std::erase_if(lines,
                          [](const Line& line) { return line.frame < Time::frame() && line.endTime <= Time::now(); });
        }
        return lines;
    }
};

}  // namespace

void DebugLines::line(Vec3 from, Vec3 to, const Color& color, float seconds) {
    if (!Engine::options().development) return;
    runState<ShownLines>().current().push_back({from, to, color, Time::frame(), Time::now() + seconds});
}

void DebugLines::submit(RenderQueue& queue) {
    for (const Line& line : runState<ShownLines>().current()) {
        const Vec3 center = (line.from + line.to) / 2;
        // The cross product is at right angles to both the line and the view, so the quad shows
        // its full width, twice kHalfWidth.
        const Vec3 side = cross(line.to - line.from, queue.viewpoint().towardEye(center)).normalized();
        queue.addQuad(kLineSurface, center, line.to - center, side * kHalfWidth, line.color);
    }
}

}  // namespace corvane
