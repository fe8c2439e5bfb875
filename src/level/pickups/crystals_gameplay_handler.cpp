/*
 * Books each crystal cache as it is picked up and plays its flight to the counter. The amounts are
 * kept twice: as one running count for the display, and by cache id for the payout at the end. The
 * booking comes first; the number on the counter changes only when the icon lands, which also
 * starts the wait that hides the counter again.
 */
#include "level/pickups/crystals_gameplay_handler.h"

#include "combat/camera/camera_main.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "state/debug.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kArrivalScale = 1.2f;
constexpr float kArrivalSeconds = 0.25f;

bool isCache(int crystalsId) { return crystalsId >= 0 && crystalsId < CrystalsGameplayHandler::kMostCaches; }

}  // namespace

void CrystalsGameplayHandler::describe(Type<CrystalsGameplayHandler>& type) {
    type.base<CurrencyGameplayHandler>();
    DESCRIBE_FIELDS(type, crystalsTween);
    DESCRIBE_STATE(type, _crystalsCount);
}

void CrystalsGameplayHandler::onStart() {
    showCount(_crystalsCount);
    crystalsTween->object().setActive(false);
    Init();
}

void CrystalsGameplayHandler::tweenCrystals(Vec3 worldPosition, int crystalsAmount, int crystalsId) {
    if (!isCache(crystalsId)) return Debug::LogError("A mission has no crystal cache " + std::to_string(crystalsId));

    // The wait left from an earlier cache would otherwise slide the counter out during this
    // flight.
    _crystalsTweenRoutine.stop();
    _crystalsCollected.at(static_cast<std::size_t>(crystalsId)) = crystalsAmount;
    _crystalsCount += crystalsAmount;
    ShowCurrencyCounter();

    SceneObject& crystal = crystalsTween->object();
    // All caches share one icon, so a new one cuts off a flight still under way. Its amount still
    // shows, because the landing displays the whole count.
    tween(crystal).stop();
    crystal.setActive(true);
    placeFlyingIconOver(worldPosition);
    crystal.setLocalScale(Vec3::one());
    // The icon grows from nothing on the spot while the flight waits out the same `_tweenDelay`.
    tween(crystal).scaleFrom(0.0f).seconds(_tweenDelay);

    // The counter has only begun to slide in, so the icon aims at where the slide will end.
    const Vec3 landing = counter->object().findChild("Icon")->position() + slideStillToCome();
    tween(crystal)
        .moveTo(landing)
        .timing({.seconds = kFlightSeconds, .ease = Ease::OutSine, .delay = _tweenDelay})
        .then({this, &CrystalsGameplayHandler::onCrystalsTweenComplete});
}

// Without a camera, or a matching point on the parent, the icon starts from where it last was.
void CrystalsGameplayHandler::placeFlyingIconOver(Vec3 worldPosition) {
    const Ref<Camera> camera = CameraMain::main();
    if (!camera) return;
    const Vec2 pixel = camera->worldToScreenPoint(worldPosition).xy();
    if (const std::optional<Vec2> place = crystalsTween->uiRect().parentRect()->screenToLocal(pixel)) {
        crystalsTween->object().setLocalPosition({place->x, place->y, 0});
    }
}

void CrystalsGameplayHandler::onCrystalsTweenComplete() {
    showCount(_crystalsCount);
    // Full size is set first, so that a pulse cut short cannot leave the counter enlarged.
    counter->object().setLocalScale(Vec3::one());
    tween(counter).scaleFrom(kArrivalScale).seconds(kArrivalSeconds);
    crystalsTween->object().setActive(false);
    _crystalsTweenRoutine = start(hideAfterAWhile());
}

bool CrystalsGameplayHandler::isCrystalsCollected(int crystalsId) const {
    return isCache(crystalsId) && _crystalsCollected.at(static_cast<std::size_t>(crystalsId)) > 0;
}

// Call it once for a mission: the amounts are not cleared, and a second call would pay them again.
void CrystalsGameplayHandler::AddCrystalsIfCollected() const {
    GameData& hub = *GameData::Instance();
    for (int id = 0; id < kMostCaches; ++id) {
        if (!isCrystalsCollected(id)) continue;
        hub.addCrystals(_crystalsCollected.at(static_cast<std::size_t>(id)), "Gameplay");
        hub.setCrystalsCollected(hub.getSessionLevel(), id);
    }
}

}  // namespace corvane
