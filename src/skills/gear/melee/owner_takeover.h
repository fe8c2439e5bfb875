#pragma once

#include <string_view>

#include "engine/core/ref.h"

namespace corvane {

class AttackHandler;
class HealthHandler;
class SceneObject;
class TapToMove;

/// A gear item's hold on its owner's body: meanwhile the owner cannot shoot, steer or be hurt.
class OwnerTakeover {
public:
    /// The name of its source of invulnerability.
    explicit OwnerTakeover(std::string_view source) : godModeSource(source) {}

    void seize(const SceneObject& owner);
    /// Harmless without a hold, and when the owner is gone.
    void release();

    Ref<AttackHandler> attackHandler;
    Ref<TapToMove> tapToMoveHandler;

private:
    std::string_view godModeSource;
    Ref<HealthHandler> healthHandler;
};

}  // namespace corvane
