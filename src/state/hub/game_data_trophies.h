#pragma once

#include "state/hub/accessor_family.h"

namespace corvane {

class CorvaneTrophies;

/// The saved side of trophies, and the flags behind the store's achievements.
class GameDataTrophies : public AccessorFamily<GameDataTrophies> {
public:
    static void describe(Type<GameDataTrophies>&) {}

    const AssetRef<CorvaneTrophies>& getTrophies() const { return _corvaneTrophies; }

    /// Recounts the finished trophies of each tier. Every migration ends up here.
    void InitTrophiesAmount();

    // TODO(rewards): this family's accessors, with GetTrophiesData, FinishedTrophiesAmount, InitTrophiesAmount,
    // GetRewardUnlockedByTrophies and GetAmountOfTrophiesToUnlockedSkill; describe the catalogue.

private:
    AssetRef<CorvaneTrophies> _corvaneTrophies;
};

}  // namespace corvane
