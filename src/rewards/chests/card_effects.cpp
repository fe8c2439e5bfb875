/*
 * Brings reward cards and the coin tile onto the screen with tweens, particles and sounds. An item
 * is first readied at zero scale and then brought in; flyIn animates it, while addEffect hangs
 * particles on it and remembers them for destroyAll. Immediate sounds share one source on the
 * host, while a delayed one goes through the audio manager.
 */
#include "rewards/chests/card_effects.h"

#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/sound_config.h"
#include "skills/catalogue/price_list_config.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr TweenTiming kCardGrowth{.seconds = 0.3f, .ease = Ease::OutBack};
constexpr TweenTiming kCardFlight{.seconds = 0.5f, .ease = Ease::OutBack};
constexpr float kLeastTilt = 30;
constexpr float kMostTilt = 45;

constexpr Vec3 kEffectPosition{0, 0, -15};
constexpr Vec3 kEffectAngles{-90, 180, 0};
constexpr float kEffectScale = 5;

}  // namespace

void CardEffects::readyToBringIn(SceneObject& item, bool shown) {
    // Stopped first, or a tween still running could overwrite the zero scale.
    tween(item).stop();
    item.setLocalScale({});
    item.setActive(shown);
}

void CardEffects::bringInCard(Ref<SceneObject> card, const PriceListSpecs& rarity) {
    flyIn(*card);
    addEffect(card, rarity.name);
    playOnTokensSource(rarity.ShowSoundId);
    playOnTokensSource(rarity.AdditionalSoundId);
    if (rarity.DelayOfTheSound > 0) host->start(playLater(rarity.AdditionalDelayedSoundId, rarity.DelayOfTheSound));
}

void CardEffects::bringInCoins(Ref<SceneObject> coins) {
    flyIn(*coins);
    addEffect(coins, "Gold");
    playOnTokensSource(SoundIds::SOUND_SHOW_TOKEN_GOLD);
}

void CardEffects::flyIn(SceneObject& item) {
    const float tilt = Random::range(kLeastTilt, kMostTilt);
    // The tilt is 30 to 45 degrees to either side, so no item starts almost upright.
    item.setLocalEulerAngles({0, 0, Random::value() < 0.5f ? tilt : -tilt});
    // Relies on the zero scale from readyToBringIn. Growth ends after 0.3 seconds, 0.2 before the
    // turn and the flight.
    tween(item).scaleTo(1).timing(kCardGrowth);
    tween(item).rotateTo({}).local().timing(kCardFlight);
    // Starts from the parent's middle at the item's own depth and ends where the item stands now,
    // so its place must be set beforehand.
    tween(item).moveFrom({0, 0, item.localPosition().z}).local().timing(kCardFlight);
}

void CardEffects::addEffect(Ref<SceneObject> item, const std::string& kind) {
    const Ref<SceneObject> effect = instantiate(loadTemplate("Effects/Particles/CardOpeningParticles_" + kind), item);
    effect->setLocalPosition(kEffectPosition);
    effect->setLocalEulerAngles(kEffectAngles);
    effect->setLocalScale(Vec3::one() * kEffectScale);
    effects.push_back(effect);
}

void CardEffects::destroyAll() {
    // The list is emptied as it is read, so a second call finds nothing to destroy.
    for (const Ref<SceneObject>& effect : std::exchange(effects, {})) destroy(effect);
}

void CardEffects::playOnTokensSource(SoundIds id) {
    const SoundSpecs* row = SoundConfig::rowToPlay(id);
    if (!row || !GameData::Instance()->isSoundEnabled()) return;
    if (!tokensSource) tokensSource = host->object().add<SoundSource>();
    tokensSource->group = row->audioMixerGroup;
    tokensSource->playOneShot(row->sounds.at(0));
}

Routine CardEffects::playLater(SoundIds sound, float delay) {
    co_await seconds(delay);
    AudioManager::Instance()->playSound(sound);
}

}  // namespace corvane
