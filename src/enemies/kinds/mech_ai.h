#pragma once

#include <optional>

#include "enemies/ai_handler.h"

namespace corvane {

class LineRenderer;
class ShootingHandler;

/// Its pilot bails out when it dies, and fights on; but not in the space base.
class PilotedMechAI : public AIHandler {
public:
    static void describe(Type<PilotedMechAI>& type);

    using AIHandler::kill;
    void kill() override;
};

/// Now and then it stands still, marks the spot where its target is with a laser, and blows that spot up.
class BigMechAI : public PilotedMechAI {
public:
    static void describe(Type<BigMechAI>& type);

    void reset() override;

private:
    void onStart() override;
    void onUpdate() override;

    bool isReadyForLaser() const;
    void startLaser();
    void drawLaser(float charge);
    void endLaser();
    void clearLaser();

    /// Seconds from the end of one laser to the start of the next, and from its start to its explosion.
    float laserAttackCooldown = 0;
    float laserAttackDelay = 0;
    PoolIds laserExplosion = PoolIds::POOLED_UNNASSIGNED;
    /// The beam, and the ring round the spot.
    Ref<LineRenderer> primaryLineRenderer;
    Ref<LineRenderer> secondaryLineRenderer;
    int secondaryLinePoints = 32;

    /// The marked spot, while a laser runs.
    std::optional<Vec3> _laserTarget;
    /// The start of the running laser, or the end of the last.
    float _laserStamp = 0;
    Ref<ShootingHandler> _shootingHandler;
};

}  // namespace corvane
