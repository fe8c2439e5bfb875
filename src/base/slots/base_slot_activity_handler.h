#pragma once

#include <cstdint>

#include "base/model/building_config.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace corvane {

class BaseController;
class Collider;
class Image;
class Material;
class Text;
struct BaseSlot;

/// The part of every slot object that runs its slot: a build with its time gate, completion, cancellation with a
/// refund, a building granted at a level, the pause shift, the production periods, and taps that select the slot. The
/// controller drives it every frame; its slot record is the controller's `SlotList[Id]`.
class BaseSlotActivityHandler : public Component, public ColliderTapHandler {
public:
    static void describe(Type<BaseSlotActivityHandler>& type);

    void Activate();
    bool IsActivated() const { return isActivated; }
    void ReadBuildingConfiguration(BaseBuildingType TargetBuildingType);
    /// The time left above the slot.
    void Refresh();
    void ResetBuildingPrefab();
    /// After the controller emptied the slot.
    void Reset();
    /// -1 unless a build runs; the pause is not counted.
    std::int64_t GetBuildSecondsRemaining() const;
    /// A first build of the type, or with `BUILDING_NONE` an upgrade of what stands. False when refused.
    bool StartBuilding(BaseBuildingType BuildingType);
    /// `Forced` when the player paid to finish early.
    void CompleteBuilding(bool Forced);
    void CancelBuilding();
    /// Puts up a finished building of that level. False when refused.
    bool CreateBuilding(BaseBuildingType BuildingType, int Level);
    /// The level of the row that applies to the level after `CurrentBuildingLevel`; -1 for none.
    void FindBuildTimeCfgLevel(int& CurrentCfgBuildTimeLevelFound, int CurrentBuildingLevel) const;
    void FindBuildPriceCfgLevel(int& CurrentCfgBuildPriceLevelFound, int CurrentBuildingLevel) const;
    /// The price row of the level after `CurrentBuildingLevel`; none when the table has no such row.
    const BuildingPriceConfig* NextLevelPrice(int CurrentBuildingLevel) const;
    int RepairBuildingPrice() const;
    /// Moves the running times past the pause that has just ended.
    void PostPauseUpdate();
    void BuildingUpdate();

    void SetIsSelected(bool aIsSelected);
    bool GetIsSelected() const { return IsSelected; }
    void ResetSetIsSelected();
    void AddressTapOnSlot();
    void SetSlotActiveFromBuilding();
    void DeactivateSelectedBuildingSlot();
    void FakeTapOnSlotToUnselect();
    bool ProximityCheck(const Vec3& PlayerPosition) const;

    // Production.

    /// The highest production row at or below the slot's level; -1 for none.
    void FindGrindCfgLevel(int& LevelFound) const;
    /// In the menu: starts a period when none runs.
    void SimpleGrindingUpdate();
    /// In the base's own scene: the whole cycle.
    void GrindingUpdate(bool ProcessOfflineResources);
    void UnitsGrinded(BuildingResourceType GrindType, int Amount, int SlotId);
    void SetCrystalsHandlerActive(bool Active, float ValueToSet);

    /// Takes the building object down and, unless `DeleteOnly`, puts up the one that the slot's state calls for.
    void SetBuildingPrefab(int Level, bool DeleteOnly);
    void DisabledAnimStateUpdate();

    AssetRef<Material> InactiveMaterial;
    AssetRef<Material> ActiveMaterial;
    float ProximityValue = 1;
    Ref<corvane::BaseController> BaseController;
    Ref<SceneObject> TimeLeftGroup;
    Ref<Image> TimeFillImage;
    Ref<Text> TimeText;
    Ref<SceneObject> SmallBuildIcon;
    int Id = 0;
    bool DisabledFxAddonApplied = false;
    bool DisabledAnimApplied = false;
    bool IsSelected = false;
    BuildingConfig BuildingCfg;
    /// -100 until looked up.
    int CurrentCfgGrindLevelFound = -100;
    int CurrentCfgHealthLevelFound = -100;
    AssetRef<Material> CurrenltyBuildStandardMaterial;
    Ref<Collider> buildingCollider;
    /// When an upgrade finished during the running period; -1 for none.
    std::int64_t BuildJustHaveCompletedAtTime = -1;

private:
    void onStart() override;
    /// A tap on the plate of a slot that has no building: a building's own touch area handles the rest.
    void onColliderTap(const PointerEvent& event) override;

    BaseSlot& slot() const;
    bool isPaused() const;
    /// Gives the period that starts now to the slot, taking the overrides that a split payment left.
    void startPeriod(BaseSlot& S, const BuildingGrindConfig& row, std::int64_t now) const;
    /// The production level of this pass, with the upgrade mark set; below 0 when the pass has nothing to do.
    int prepareProduction(std::int64_t& now);
    void payPeriod(BaseSlot& S, int amount);

    bool isActivated = false;
};

}  // namespace corvane
