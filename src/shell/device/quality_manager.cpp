/*
 * Derives a quality tier from the graphics processor's name and applies it as a frame cap, a
 * resolution, shader keywords and scene effects. CalculateQualitySettings starts this: it records
 * the screen's real size, selects the tier and passes it to the setters. The selected tier and the
 * real size live in one shared run state, which the size getters and the menu component read
 * later. Until the calculation has run, the tier is high and the real size is 0 by 0.
 */
#include "shell/device/quality_manager.h"

#include "engine/core/run_state.h"
#include "engine/core/text.h"
#include "engine/render/screen.h"
#include "engine/render/shader_values.h"
#include "engine/scene/describe.h"
#include "services/device/device_service.h"
#include "services/services.h"

namespace corvane {
namespace {

constexpr int kLowFrameRate = 25;
constexpr int kNormalFrameRate = 30;
constexpr int kWidestUnhalvedScreen = 1280;

struct Quality {
    int selectedQuality = QualityManager::HIGH_QUALITY;
    int realWidthInPixels = 0;
    int realHeightInPixels = 0;
    bool isScreenRealResolutionChecked = false;
};

Quality& quality() { return runState<Quality>(); }

/// All the digits of the name as one number, so "Mali-G52 MC2" is 522. 0 when they make none.
int modelNumber(std::string name) {
    std::erase_if(name, [](char letter) { return letter < '0' || letter > '9'; });
    return parseInt(name).value_or(0);
}

int tierFrom(bool isHigh, bool isMedium) {
    if (isHigh) return QualityManager::HIGH_QUALITY;
    return isMedium ? QualityManager::MED_QUALITY : QualityManager::LOW_QUALITY;
}

int adrenoTier(int model) {
    // A name without digits gives model 0 and so lands in the low tier.
    if (model <= 320 || model == 405) return QualityManager::LOW_QUALITY;
    // Whatever neither line lists is high: 506 is medium, while 418 and 512 are high.
    const bool isMedium = model == 330 || (model >= 406 && model <= 417) || (model >= 505 && model <= 510);
    return isMedium ? QualityManager::MED_QUALITY : QualityManager::HIGH_QUALITY;
}

// Follows the width rule of SetLowResolution, but from the recorded real size: on the low tier
// 1920 by 1080 is reported as 960 by 540, while a width of 1280 stays whole.
int resolutionDivisor() {
    const bool isHalved =
        quality().selectedQuality == QualityManager::LOW_QUALITY && quality().realWidthInPixels > kWidestUnhalvedScreen;
    return isHalved ? QualityManager::SCREEN_MULTIPLIER : 1;
}

}  // namespace

int QualityManager::tierOf(std::string_view graphicsName) {
    const std::string name = toLower(graphicsName);
    const int model = modelNumber(name);
    if (contains(name, "adreno")) return adrenoTier(model);
    // Must stand before the plain "mali" case, which would match these names too and measure their
    // two-digit models against three-digit limits. Model 57 is medium here but would be low there.
    if (contains(name, "mali") && contains(name, "g")) return tierFrom(model >= 71, model >= 51);
    if (contains(name, "mali")) return tierFrom(model == 760 || model >= 830, model >= 622 && model <= 720);
    if (contains(name, "nvidia")) return contains(name, "tegra") ? HIGH_QUALITY : MED_QUALITY;
    return LOW_QUALITY;
}

void QualityManager::CalculateQualitySettings() {
    // The real size is taken once, before any tier is applied. SetLowResolution changes the
    // screen's size, so a later reading could record the halved one as real.
    if (!std::exchange(quality().isScreenRealResolutionChecked, true)) {
        quality().realWidthInPixels = Screen::width();
        quality().realHeightInPixels = Screen::height();
    }
    quality().selectedQuality = tierOf(service<DeviceService>().graphicsName());
    SetQualitySettings(quality().selectedQuality);
}

int QualityManager::GetSelectedQuality() { return quality().selectedQuality; }

void QualityManager::SetQualitySettings(int tier) {
    if (tier == LOW_QUALITY) {
        SetLowQuality();
    } else if (tier == HIGH_QUALITY) {
        SetHighQuality();
    } else {
        // Any value other than the low and high constants ends up here.
        SetMidQuality();
    }
}

void QualityManager::SetLowQuality() {
    Time::setFrameCap(kLowFrameRate);
    TurnOffSpecialEffectsOnPlanet();
    SetLowResolution(false);
    DisableFancyShaders();
}

void QualityManager::SetMidQuality() {
    Time::setFrameCap(kNormalFrameRate);
    TurnOffSpecialEffectsOnPlanet();
}

// Sets the frame cap alone. Effects, resolution and shader keywords stay as an earlier tier left
// them.
void QualityManager::SetHighQuality() { Time::setFrameCap(kNormalFrameRate); }

void QualityManager::SetLowResolution(bool fromConsoleCommand) {
    const int widthInPixels = Screen::width();
    const int heightInPixels = Screen::height();
    if (widthInPixels <= kWidestUnhalvedScreen) return;
    const bool isRealSize =
        widthInPixels == quality().realWidthInPixels && heightInPixels == quality().realHeightInPixels;
    // Without the real-size test a wide screen would shrink at each call: 2960 by 1440 becomes
    // 1480 by 720, which is still wider than 1280, and only the console may take that on to 740 by
    // 360.
    if (isRealSize || fromConsoleCommand)
        Screen::setResolution(widthInPixels / SCREEN_MULTIPLIER, heightInPixels / SCREEN_MULTIPLIER);
}

void QualityManager::TurnOffSpecialEffectsOnPlanet() {
    // A scene without an object of this tag is left as it is.
    if (const Ref<SceneObject> effects = SceneObject::findByTag("Planet_FX")) effects->setActive(false);
}

void QualityManager::DisableFancyShaders() {
    globalShaderValues().disableKeyword("FANCY_ON");
    globalShaderValues().enableKeyword("FANCY_OFF");
}

int QualityManager::GetScreenWidth() { return quality().realWidthInPixels / resolutionDivisor(); }

int QualityManager::GetScreenHeight() { return quality().realHeightInPixels / resolutionDivisor(); }

void AdjustingMenuEffectsToPerformance::describe(Type<AdjustingMenuEffectsToPerformance>& type) {
    DESCRIBE_FIELDS(type, EffectsOnlyForHighPerformance);
}

void AdjustingMenuEffectsToPerformance::onStart() {
    // Needs CalculateQualitySettings to have run before, since the tier reads as high until then.
    // On the low tier the effects keep the state that the scene gave them.
    if (QualityManager::GetSelectedQuality() == QualityManager::LOW_QUALITY) return;
    for (const Ref<SceneObject>& effect : EffectsOnlyForHighPerformance) effect->setActive(true);
}

}  // namespace corvane
