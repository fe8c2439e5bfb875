#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "shell/audio/sound_ids.h"

namespace corvane {

class SoundSource;
struct PriceListSpecs;

/// How a dealt card or the coin tile arrives on a reward screen: it flies out of the middle with a tilt, trails the
/// particles of its rarity and sounds. The chest panel and the trophy cards panel deal alike.
class CardEffects {
public:
    explicit CardEffects(Component& host) : host(&host) {}

    /// Shrinks a card to nothing, ready to fly in.
    static void readyToBringIn(SceneObject& item, bool shown);
    void bringInCard(Ref<SceneObject> card, const PriceListSpecs& rarity);
    void bringInCoins(Ref<SceneObject> coins);
    /// The effects of those that are still shown.
    void destroyAll();

private:
    void flyIn(SceneObject& item);
    void addEffect(Ref<SceneObject> item, const std::string& kind);
    void playOnTokensSource(SoundIds id);
    static Routine playLater(SoundIds sound, float delay);

    Component* host;
    std::vector<Ref<SceneObject>> effects;
    /// Added to the host on first need.
    Ref<SoundSource> tokensSource;
};

}  // namespace corvane
