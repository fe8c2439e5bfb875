/*
 * Changes scenes in one coroutine, started by `transitionTo` and guarded by a flag so that a
 * second request is dropped. `transition` awaits the fade-out and the swap in turn, then starts
 * the fade-in on its own, so a new request is accepted while the picture still clears. Both fades
 * share one clock and one overlay colour, and move the sound volume along with the picture.
 * `activeScene` names the scene to unload and changes only once the next one is active.
 */
#include "shell/transitions/transition_manager.h"

#include "backend/game/kvel_manager.h"
#include "engine/audio/audio.h"
#include "engine/data/resources.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "shell/social/social_network_manager.h"
#include "shop/ads/interstitial_rules.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr std::string_view kMenu = "MainMenu";

bool isGameplay(std::string_view scene) { return scene == "Game" || scene == "BaseBuilding"; }

}  // namespace

void TransitionManager::describe(Type<TransitionManager>& type) {
    DESCRIBE_FIELDS(type, transitionTime, fadeImage, color);
    DESCRIBE_STATE(type, activeScene, transitionInProgress);
    DESCRIBE_METHODS(type, transitionTo);
}

void TransitionManager::onStart() { activeScene = Scenes::active(); }

void TransitionManager::request(std::string scene) {
    if (Instance()) Instance()->transitionTo(std::move(scene));
}

void TransitionManager::transitionTo(std::string scene) {
    if (transitionInProgress) return;
    // The menu is resolved to the real starting scene first, so that `announceChangeTo` compares
    // the scene that will be loaded. It also has to run while `activeScene` still names the scene
    // being left.
    if (scene == kMenu) scene = GameData::Instance()->getStartingSceneName();
    announceChangeTo(scene);
    nextScene = std::move(scene);
    start(transition());
}

void TransitionManager::announceChangeTo(const std::string& scene) const {
    const bool isBackFromGameplay = isGameplay(activeScene) && scene == kMenu;
    const bool isOffToGameplay = activeScene == kMenu && isGameplay(scene);
    if (isBackFromGameplay) BackFromGameplayInterstitial::RequestShow() = true;
    if ((isBackFromGameplay || isOffToGameplay) && KVELManager::Instance() && SocialNetworkManager::IsLoggedIn())
        KVELManager::Instance()->SyncProfile();
}

void TransitionManager::setBlackScreen(bool enabled) {
    _blackScreen = enabled;
    setOverlayAlpha(enabled ? 1 : 0);
    fadeImage->object().setActive(enabled);
}

Routine TransitionManager::transition() {
    transitionInProgress = true;
    co_await nextFrame();
    co_await fadeOut();
    co_await swapScenes();
    transitionInProgress = false;
    start(fadeIn());
    co_await nextFrame();
    // An action that these queue is dropped with them.
    ActionsToPerformAfterNextSceneLoad();
    ActionsToPerformAfterNextSceneLoad.clear();
}

/// Starts from clear, also while a fade-in still runs: that one goes on, on the same clock, and when it ends it takes
/// the overlay away.
Routine TransitionManager::fadeOut() {
    // Both fades restart this clock. The overlay is switched on before its alpha rises, or the
    // fade would not be seen.
    transitionProgressTime = 0;
    fadeImage->object().setActive(true);
    color.a = 0;
    while (transitionProgressTime < transitionTime) {
        const float progress = advanceFade();
        Audio::setVolume(1 - progress);
        setOverlayAlpha(progress);
        co_await nextFrame();
    }
}

Routine TransitionManager::swapScenes() {
    // The empty scene comes in before the old one goes, so some scene stays loaded throughout.
    // Unused resources are released between the two real scenes, when the old one no longer holds
    // them and the new one has not yet loaded its own.
    co_await Scenes::loadInBackground(std::string(SCENE_NAME), LoadMode::Add);
    if (Scenes::isLoaded(activeScene)) co_await Scenes::unloadInBackground(activeScene);
    Resources::unloadUnused();
    co_await nextFrame();

    // Both in one step, so that what the scene's components make when they start belongs to that scene.
    Scenes::load(nextScene, LoadMode::Add);
    Scenes::setActive(nextScene);
    activeScene = nextScene;
    co_await Scenes::unloadInBackground(std::string(SCENE_NAME));
}

Routine TransitionManager::fadeIn() {
    setOverlayAlpha(1);
    transitionProgressTime = 0;
    while (transitionProgressTime < transitionTime) {
        const float progress = advanceFade();
        Audio::setVolume(progress);
        // With the black screen on, only the volume comes back; the overlay stays opaque and is
        // left active at the end.
        if (!_blackScreen) setOverlayAlpha(1 - progress);
        co_await nextFrame();
    }
    fadeImage->object().setActive(_blackScreen);
}

float TransitionManager::advanceFade() {
    transitionProgressTime += Time::unscaledDelta();
    // Unscaled time keeps the fade moving while the time scale is 0. With a `transitionTime` of
    // 0.5, 0.1 seconds give 0.2, and a last frame that overshoots to 0.52 is held at 1. The loops
    // call this only while the clock is below `transitionTime`, so the divisor is above 0.
    return clamp01(transitionProgressTime / transitionTime);
}

void TransitionManager::setOverlayAlpha(float alpha) {
    color.a = alpha;
    fadeImage->setColor(color);
}

}  // namespace corvane
