#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

/// The named reasons why a unit is invulnerable, so that one of them ending does not end the others.
class GodModeSources {
public:
    /// Adds the source or renews it. With 0 seconds or less it lasts until it is removed.
    void add(std::string_view id, float seconds);
    void remove(std::string_view id);
    void dropExpired();
    bool isEmpty() const { return _godModeTimedElements.empty(); }

private:
    struct GodModeTimedElement {
        std::string ElementId;
        /// Game time; negative for never.
        float EndTime = 0;
    };

    std::vector<GodModeTimedElement> _godModeTimedElements;
};

}  // namespace corvane
