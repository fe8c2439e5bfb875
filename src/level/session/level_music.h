#pragma once

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class LevelController;
class MixerGroup;
class SoundSource;

/// Plays the planet's calm and combat loops side by side, and fades the second in and out with the fighting.
/// It sits on the level controller's object.
class LevelMusic : public Component {
public:
    static void describe(Type<LevelMusic>& type);

private:
    void onStart() override;
    void onUpdate() override;

    AssetRef<MixerGroup> explorationGroup;
    AssetRef<MixerGroup> combatGroup;

    /// None where the planet has no such track.
    Ref<SoundSource> combatAudio;
    Ref<SoundSource> _calmAudio;
    Ref<LevelController> _controller;
    bool IsBossLevel = false;
};

}  // namespace corvane
