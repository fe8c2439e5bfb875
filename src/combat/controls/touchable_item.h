#pragma once

namespace corvane {

/// Something in the world that answers a tap.
class ITouchableItem {
public:
    /// True when the tap was used.
    virtual bool touched() = 0;

protected:
    virtual ~ITouchableItem() = default;
};

}  // namespace corvane
