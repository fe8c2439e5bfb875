// The parts of `BaseController` that concern how the base looks: the shader values of its scene, the count of shown
// panels that holds the camera, and the crystals that fly to the counters.

#include <algorithm>
#include <cmath>

#include "base/controller/base_controller.h"
#include "base/ui/base_building_fly_to_topbar_handler.h"
#include "base/ui/base_currency_effects_handler.h"
#include "base/ui/ui_extensions.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/shader_values.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/xp/xp_to_topbar_transport_handler.h"
#include "state/game_data.h"

namespace corvane {

namespace {

constexpr float kFogRadius = 32;
constexpr Color kBaseShadeColor{0.9f, 0.9f, 0.9f, 0};

constexpr int kCrystalsPerFlyingCrystal = 50;
constexpr int kFewestFlyingCrystals = 5;
constexpr int kMostFlyingCrystals = 10;
constexpr float kFlyingCrystalInterval = 0.1f;
/// Flying crystals leave turned by up to this much either way.
constexpr int kFlyingCrystalTilt = 45;

constexpr float kPulseSeconds = 0.25f;
constexpr float kPulseScale = 2;

/// The icon that crystals land on swells and settles again.
void pulse(SceneObject& icon) {
    tween(Ref<SceneObject>(&icon)).scaleTo(kPulseScale).seconds(kPulseSeconds).ease(Ease::OutSine);
    tween(Ref<SceneObject>(&icon)).scaleTo(1).seconds(kPulseSeconds).delay(kPulseSeconds).ease(Ease::InSine);
}

}  // namespace

void BaseController::SetOnUiPanelIsShownAction(bool State) {
    NumberOfUiPanelIsShownAtTheMoment = std::max(NumberOfUiPanelIsShownAtTheMoment + (State ? 1 : -1), 0);
    OnUiPanelIsShownAction(NumberOfUiPanelIsShownAtTheMoment != 0);
}

void BaseController::SetBaseShaderParams() const {
    if (ControllerMode == BaseControllerMode::MODE_MENU) return;
    GlobalShaderValues& values = globalShaderValues();
    values.setFloat("_ATTENUATE", 0);
    values.setFloat("_FogRadius", kFogRadius);
    values.setColor("_colorEdge", kBaseShadeColor);
    values.setColor("_colorCenter", kBaseShadeColor);
    values.setColor("_ShadowColor", kBaseShadeColor);
}

void BaseController::FlyCrystalsFromSlot(int SlotId, int Amount) {
    const BaseSlot* slot = slotWithId(SlotId);
    if (!slot || !slot->Object || !ResourceTransportObject || !BaseCamera || !MainCanvas) return;
    ResourceTransportObject->setActive(true);
    const UiRect& canvas = MainCanvas->uiRect();
    const Vec2 pixels = UIExtensions::WorldPositionToScreenPixels(*slot->Object, *BaseCamera, nullptr, canvas);
    UIExtensions::MoveToScreenPixelPosition(*ResourceTransportObject->find<UiRect>(), canvas, pixels);
    const Ref<BaseBuildingFlyToTopbarHandler> badge = ResourceTransportObject->find<BaseBuildingFlyToTopbarHandler>();
    badge->SetResourceAmount(Amount);
    badge->Animate();
}

// The text shows the balance, which already holds what is arriving.
void BaseController::CrystalsReachTopBar(int /*Value*/) {
    ResourceAmountTextUpdate();
    if (CurrenciesPanelCrystalsImage) pulse(CurrenciesPanelCrystalsImage->object());
    if (CrystalsCurrencyEffectsHandler) CrystalsCurrencyEffectsHandler->CurrencySpecialParticles();
}

void BaseController::AnimateNumberOfCrystalsInMenu(int Amount) {
    const int count = std::clamp(static_cast<int>(std::ceil(static_cast<float>(Amount) / kCrystalsPerFlyingCrystal)),
                                 kFewestFlyingCrystals, kMostFlyingCrystals);
    for (int i = 0; i < count; ++i) start(FlyCrystals(i, kFlyingCrystalInterval * static_cast<float>(i)));
}

Routine BaseController::FlyCrystals(int i, float delay) {
    co_await seconds(delay);
    if (!FlyingCrystalsPrefab || !CrystalsTransportObjectStartPositionReference || !CrystalsPanelCrystalsImage)
        co_return;
    const float tilt = static_cast<float>(Random::range(-kFlyingCrystalTilt, kFlyingCrystalTilt));
    // Made under the icon at once: made alone, its canvas would first be a screen's own and fill the screen.
    const Ref<SceneObject> crystal =
        instantiate(FlyingCrystalsPrefab, CrystalsTransportObjectStartPositionReference->position(),
                    Quat::euler({0, 0, tilt}), Ref<SceneObject>(&CrystalsPanelCrystalsImage->object()));
    const Ref<ResourceFlyToTargetInMenuHandler> flight = crystal->find<ResourceFlyToTargetInMenuHandler>();
    flight->SetCurrencyFlyTarget(Ref<SceneObject>(&CrystalsPanelCrystalsImage->object()));
    if (i == 0) flight->OnTrasportCompleteAction.add(this, &BaseController::CrystalsReachMenuBar);
    flight->Animate();
}

void BaseController::CrystalsReachMenuBar(int /*CrystalsTransported*/) {
    if (CrystalsPanelCrystalsImage) pulse(CrystalsPanelCrystalsImage->object());
    if (CrystalsCounter) CrystalsCounter->SetAmount(GameData::Instance()->getCrystals(), true);
}

}  // namespace corvane
