#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace corvane {

/// Sorts the device into one of three tiers by its graphics processor, and spares the weaker ones.
class QualityManager {
public:
    static constexpr int SCREEN_MULTIPLIER = 2;
    static constexpr int LOW_QUALITY = 0;
    static constexpr int MED_QUALITY = 1;
    static constexpr int HIGH_QUALITY = 2;

    static int tierOf(std::string_view graphicsName);

    /// Works out the device's tier and applies it to the present scene.
    static void CalculateQualitySettings();
    /// `HIGH_QUALITY` until it has been calculated.
    static int GetSelectedQuality();

    /// These apply a tier without selecting it.
    static void SetQualitySettings(int tier);
    static void SetLowQuality();
    static void SetMidQuality();
    static void SetHighQuality();

    /// Halves a resolution wider than 1280. Only the console may halve it a second time.
    static void SetLowResolution(bool fromConsoleCommand);
    static void TurnOffSpecialEffectsOnPlanet();
    static void DisableFancyShaders();

    /// The size that the selected tier draws at.
    static int GetScreenWidth();
    static int GetScreenHeight();
};

/// Switches on the menu effects that the lowest tier goes without.
class AdjustingMenuEffectsToPerformance : public Component {
public:
    static void describe(Type<AdjustingMenuEffectsToPerformance>& type);

private:
    void onStart() override;

    std::vector<Ref<SceneObject>> EffectsOnlyForHighPerformance;
};

}  // namespace corvane
