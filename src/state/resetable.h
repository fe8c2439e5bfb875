#pragma once

namespace corvane {

/// A component of a pooled object that returns to its start state each time the pool hands the object out.
class IResetable {
public:
    /// Runs while the object is still inactive, the first time before it has started.
    virtual void reset() = 0;

protected:
    virtual ~IResetable() = default;
};

}  // namespace corvane
