#pragma once

#include "engine/core/color.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

// The small parts that building and slot templates and the base's screens are dressed with.

namespace corvane {

class BaseController;
class BaseSlotActivityHandler;
class IngameTextHandler;

/// One named colour that several UI elements share.
class ColorVariableAsset : public Asset {
public:
    static void describe(Type<ColorVariableAsset>& type);

    Color Value;
};

/// Gives the UI image on its object the shared colour, once, at creation.
class BaseBuildingTappableBackgroundColorSetter : public Component {
public:
    static void describe(Type<BaseBuildingTappableBackgroundColorSetter>& type);

private:
    void onCreate() override;

    AssetRef<ColorVariableAsset> ColorToSet;
};

/// Each time its object appears, the target springs in from two and a half times its size.
class BaseBuildingEnableAnimation : public Component {
public:
    static void describe(Type<BaseBuildingEnableAnimation>& type);

private:
    static constexpr float kStartScale = 2.5f;
    static constexpr float kSeconds = 0.25f;

    void onEnable() override;

    /// Its own object when none.
    Ref<SceneObject> ObjectToAnimate;
};

/// Keeps the fog with the camera, at a depth of its own under its parent.
class BaseFogHelper : public Component {
public:
    static void describe(Type<BaseFogHelper>& type);

private:
    void onLateUpdate() override;

    Ref<SceneObject> camera;
    float offsetZ = 0;
};

/// The building's tap area: a tap that no UI took, with one finger or the mouse, selects the slot it stands on.
class BaseBuildingBuildingTouchControll : public Component, public ColliderTapHandler {
public:
    static void describe(Type<BaseBuildingBuildingTouchControll>& type);

    void SetParentSlotId(int ParentSlotIndex) { ParentSlotId = ParentSlotIndex; }
    void SetSlotActivityHandler(Ref<BaseSlotActivityHandler> SlotHandler) { SlotActivityHandler = SlotHandler; }

private:
    void onColliderTap(const PointerEvent& event) override;
    bool isTapAllowed(const PointerEvent& event) const;

    Ref<corvane::BaseController> BaseController;
    Ref<BaseSlotActivityHandler> SlotActivityHandler;
    int ParentSlotId = -1;
};

/// Shows the buildings of the base in the main menu while its object is shown, and hides them with it.
class BaseInMenuShowHideSlotBuildings : public Component {
public:
    static void describe(Type<BaseInMenuShowHideSlotBuildings>& type);

    void ChangeStateOfBuildingsAndSlots(bool State);

private:
    void onEnable() override { ChangeStateOfBuildingsAndSlots(true); }
    void onDisable() override { ChangeStateOfBuildingsAndSlots(false); }

    Ref<BaseController> BC;
};

/// The name over the selected building, typed out, with what is being built.
class BaseBuildingNameTypewriterHandler : public Component {
public:
    static void describe(Type<BaseBuildingNameTypewriterHandler>& type);

    void TypewriterUpdate();
    void TypeWriterClear();

private:
    static constexpr Vec3 kOverBuilding{0, 4, 0};

    void onStart() override;
    void onDestroy() override;
    bool isListening() const;

    Ref<corvane::BaseController> BaseController;
    Ref<IngameTextHandler> BuildingTypewriter;
};

/// Counts its object among the base's shown panels while it is shown, which holds the camera still.
class BaseSetUiVisibilityStateOnEnableDisable : public Component {
public:
    static void describe(Type<BaseSetUiVisibilityStateOnEnableDisable>& type);

private:
    void onCreate() override;
    void onEnable() override { report(true); }
    void onDisable() override { report(false); }
    void report(bool shown);

    Ref<BaseController> BaseBuildingController;
};

}  // namespace corvane
