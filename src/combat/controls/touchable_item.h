#pragma once

namespace corvane {

/// Something in the world that answers the player's tap.
class ITouchableItem {
public:
    /// True when it takes the tap: the hero then turns to it instead of walking there.
    virtual bool touched() = 0;

protected:
    virtual ~ITouchableItem() = default;
};

}  // namespace corvane
