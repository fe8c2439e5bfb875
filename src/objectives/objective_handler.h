#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace corvane {

/// What the mission controller and the HUD know of an objective, whatever its kind.
class IObjectiveHandler {
public:
    /// A text key that never changes.
    virtual std::string GetName() const = 0;
    /// What the player reads, which may change as the objective goes on.
    virtual std::string GetLocalizedName() const = 0;
    /// Starts the objective. Called once.
    virtual void SetActive() = 0;
    virtual bool IsFinished() const = 0;
    /// Stays true after completion.
    virtual bool IsActive() const = 0;
    /// The share of the work done. Readers clamp it to 0..1.
    virtual float GetProgress() const = 0;
    virtual bool IsTargetedByEnemies() const = 0;
    /// Whether it goes to one of the map's objective points rather than to the drop pod.
    virtual bool HasSpawnPosition() const = 0;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
    virtual void DebugFinish() = 0;
    virtual bool ShowIndicatorArrow() const = 0;
    virtual int GetObjectiveExp() const = 0;
    /// A character this near to `GetCapturePosition` is at the objective.
    virtual float GetCaptureRange() const = 0;
    virtual Vec3 GetCapturePosition() const = 0;

protected:
    virtual ~IObjectiveHandler() = default;
};

}  // namespace corvane
