#pragma once

#include <memory>

namespace corvane {

/// What the drawing code keeps on the graphics processor for one mesh or texture.
class GpuCopy {
public:
    virtual ~GpuCopy() = default;
};

/// Holds a GpuCopy, which is made at the first draw. A copied slot starts empty, so its owner stays copyable.
class GpuSlot {
public:
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        copy.reset();
        return *this;
    }

    std::unique_ptr<GpuCopy> copy;
};

}  // namespace corvane
