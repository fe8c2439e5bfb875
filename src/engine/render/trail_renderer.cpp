/*
 * Each late update may add a timed mark where the object is, then cuts the tail back to the last
 * `time` seconds. The points handed out run from the object to the oldest mark, the reverse of the
 * order in `_marks`.
 */
#include "engine/render/trail_renderer.h"

#include "engine/scene/describe.h"

namespace corvane {

void TrailRenderer::describe(Type<TrailRenderer>& type) {
    type.base<Ribbon>();
    DESCRIBE_FIELDS(type, time, minVertexDistance, emitting);
}

void TrailRenderer::onLateUpdate() {
    const Vec3 here = object().position();
    if (emitting && (_marks.empty() || distance(_marks.back().position, here) > minVertexDistance)) {
        _marks.push_back({here, Time::now()});
    }
    trimTail();
}

// The oldest mark slides toward the next, so that the tail shortens smoothly and not a segment at a time.
void TrailRenderer::trimTail() {
    const float oldest = Time::now() - time;
    while (_marks.size() > 1 && _marks[1].time <= oldest) _marks.erase(_marks.begin());
    if (_marks.empty() || _marks[0].time >= oldest) return;
    if (_marks.size() == 1) return clear();
    // With a cutoff of 0.7 and marks at 0.6 and 0.8, the first moves halfway and takes the time
    // 0.7.
    _marks[0] = {lerp(_marks[0].position, _marks[1].position, inverseLerp(_marks[0].time, _marks[1].time, oldest)),
                 oldest};
}

void TrailRenderer::onDisable() {
    clear();
    Ribbon::onDisable();
}

int TrailRenderer::pointCount() const { return _marks.empty() ? 0 : static_cast<int>(_marks.size()) + 1; }

// Needs index < pointCount(). Once emitting stops, point 0 repeats the newest mark, so the trail
// lets go of the object.
Vec3 TrailRenderer::pointAt(int index) const {
    if (index > 0) return _marks[_marks.size() - index].position;
    return emitting ? object().position() : _marks.back().position;
}

}  // namespace corvane
