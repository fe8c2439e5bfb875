/*
 * Keeps one entry for each named source of invulnerability, with the time at which it ends.
 */
#include "combat/health/god_mode_sources.h"

#include <algorithm>

#include "engine/core/time.h"

namespace corvane {

void GodModeSources::add(std::string_view id, float seconds) {
    const float endTime = seconds > 0 ? Time::now() + seconds : -1;
    const auto known = std::ranges::find(_godModeTimedElements, id, &GodModeTimedElement::ElementId);
    if (known != _godModeTimedElements.end()) {
        // Renewing replaces the end time and does not add to it, so 2 seconds given at time 101
        // end at 103 even if 105 was set before.
        known->EndTime = endTime;
    } else {
        _godModeTimedElements.push_back({std::string(id), endTime});
    }
}

void GodModeSources::remove(std::string_view id) {
    std::erase_if(_godModeTimedElements, [id](const GodModeTimedElement& source) { return source.ElementId == id; });
}

void GodModeSources::dropExpired() {
    std::erase_if(_godModeTimedElements, [](const GodModeTimedElement& source) {
        // The first test spares sources without an end, which hold -1.
        return source.EndTime > 0 && source.EndTime <= Time::now();
    });
}

}  // namespace corvane
