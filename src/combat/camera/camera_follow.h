#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace corvane {

class HealthHandler;
class LevelGenerator;

/// The mission's camera: it hangs diagonally above the hero, leads his facing, keeps off the map's edge and shakes.
class CameraFollow : public Component {
public:
    static constexpr float INTRO_OFFSET_X = -4, INTRO_OFFSET_Y = 10;
    static constexpr float GAME_OFFSET_X = -12, GAME_OFFSET_Y = 17.5f;

    static void describe(Type<CameraFollow>& type);

    /// The one on the level's main camera; none outside a level.
    static Ref<CameraFollow> ofLevel();

    /// Replaces a running shake. `time` is real time. With an origin it fades to nothing 25 units from the hero.
    void shake(float time, float amount, std::optional<Vec3> origin = {});
    void stopShake(float delay);

    /// Pulls out from the close framing of the landing to that of the game.
    Routine SetCameraGameOffset();

    /// Aims at the hero's position plus `offset`, until `setLookAtPlayer`.
    void setLookAtPosition(Vec3 offset);
    void setLookAtPlayer() { _lookAtPlayer = true; }
    /// How far the camera is moved along its view.
    void setCameraZoom(float zoom) { _cameraZoom = zoom; }

    /// Both give the point of a segment that is closest to `point`.
    static Vec3 ClosestPointOnLine(Vec3 start, Vec3 end, Vec3 point);
    static Vec2 getPointOnSegment(Vec2 start, Vec2 end, Vec2 point);

    float xOffset = INTRO_OFFSET_X;
    float yOffset = INTRO_OFFSET_Y;
    float zOffset = -12;
    /// What it follows. When none is set, the level's hero.
    Ref<SceneObject> player;
    /// The amplitude of the shake.
    float shaking = 0;
    bool isIntroFinished = false;

private:
    void onStart() override;
    void onUpdate() override;

    void sinkWhileDead();
    bool isHeroDead() const;
    Vec3 leadOffset() const;
    Vec3 shakeOffset() const;
    void lead(Vec3 focus);
    /// The point of the map's outline that is closest to `point`, if any is near.
    std::optional<Vec2> nearestLimit(Vec2 point) const;
    Routine endShakeAfter(float delay);

    /// The height at which the sinking after the hero's death stops.
    float yEndOffset = 10;
    float forwardOffset = 2;
    float endDescendPerSecond = 1;
    /// When none is set, the scene's.
    Ref<LevelGenerator> levelGen;
    float cameraLimitOffset = 5;

    std::optional<Vec3> _shakeOrigin;
    RoutineHandle _shakeRoutine;
    Ref<HealthHandler> _playerHealth;
    Vec3 _wantedOffset;
    Vec3 _limitedOffset;
    bool _lookAtPlayer = true;
    Vec3 _lookAtPosition;
    float _cameraZoom = 0;
};

}  // namespace corvane
