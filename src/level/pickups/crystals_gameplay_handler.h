#pragma once

#include <array>

#include "level/pickups/currency_gameplay_handler.h"

namespace corvane {

/// Counts the crystals picked up in a mission, which reach the profile only when its results are recorded.
class CrystalsGameplayHandler : public CurrencyGameplayHandler {
public:
    static constexpr int kMostCaches = 4;

    static void describe(Type<CrystalsGameplayHandler>& type);

    /// A cache has been picked up: a crystal flies from there to the counter. Ids are below `kMostCaches`.
    void tweenCrystals(Vec3 worldPosition, int crystalsAmount, int crystalsId);
    bool isCrystalsCollected(int crystalsId) const;
    /// Pays them, and marks their caches so that the mission does not offer them again.
    void AddCrystalsIfCollected() const;

private:
    void onStart() override;

    void placeFlyingIconOver(Vec3 worldPosition);
    void onCrystalsTweenComplete();

    /// The crystal that flies.
    Ref<Image> crystalsTween;
    int _crystalsCount = 0;
    RoutineHandle _crystalsTweenRoutine;
    std::array<int, kMostCaches> _crystalsCollected{};
};

}  // namespace corvane
