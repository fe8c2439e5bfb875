#pragma once

#include "combat/controls/tap_to_move.h"

namespace corvane {

/// A bot player's mover: it takes no input, but keeps near the hero and walks where its brain sends it.
class GhostMovementHandler : public TapToMove {
public:
    static void describe(Type<GhostMovementHandler>& type);

protected:
    void onStart() override;
    void onUpdate() override;
    void moveTowardsTarget() override;

private:
    /// Beyond this the bot sets off after the hero, and it stops once it is within `stopDistance` of him.
    float followDistance = 4;
    float stopDistance = 2.5f;

    bool _isFollowing = false;
};

}  // namespace corvane
