#pragma once

#include "engine/core/event.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class Material;
class Text;

/// The badge of claimed crystals in the base: it pops up over the building with "+amount", grows, settles and flies to
/// the currencies panel, then waits out of sight for the next claim.
class BaseBuildingFlyToTopbarHandler : public Component {
public:
    static void describe(Type<BaseBuildingFlyToTopbarHandler>& type);

    void SetResourceAmount(int Amount);
    /// Does nothing without a target. A flight under way starts again from nothing.
    void Animate();
    void OnStage1Complete();
    void OnStage2Complete();
    void OnTransportComplete();

    /// Raised on arrival with the amount shown.
    Event<int> OnTrasportCompleteAction;

private:
    static constexpr Vec3 kOutOfSight{-1000, -1000, 0};

    Ref<SceneObject> CurrencyFlyTarget;
    Ref<Text> ResourceAmountText;
    int TransportAmount = 0;
};

class BaseCurrencyEffectsHandler;

/// The crystal counter of the main menu's base panel. It shows the balance whenever it appears, and shines when
/// flying crystals reach it.
class BaseBuildingMenuCrystalsAmountHandler : public Component {
public:
    static void describe(Type<BaseBuildingMenuCrystalsAmountHandler>& type);

    void SetAmount(int NewAmount, bool NoParticles);
    void ActivateShine();
    void DeactivateShine();
    Ref<SceneObject> GetIconObject() const { return IconObject; }

private:
    static constexpr float kShineSeconds = 1.5f;

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void showBalance();

    Ref<BaseCurrencyEffectsHandler> BaseCurrencyEffects;
    Ref<Text> CrystalsAmount;
    Ref<SceneObject> IconObject;
    /// None switches the shine off.
    AssetRef<Material> ShineMaterial;
};

}  // namespace corvane
