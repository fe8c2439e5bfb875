#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace corvane {

/// Routines that run side by side and can be waited for together. Copies are the same group.
class JoinableGroup {
public:
    /// Starts the routines on `target`, in order.
    static JoinableGroup With(Ref<Component> target, std::vector<Routine> routines);

    /// A routine that runs `routine` on `target` as a member of the group.
    Routine Add(Ref<Component> target, Routine routine) const;
    /// Ends when every member has finished; at once if none is running. A member that was cut off, with its host's
    /// object, never finishes.
    Routine Join() const;

private:
    std::shared_ptr<int> numActive = std::make_shared<int>(0);
};

}  // namespace corvane
