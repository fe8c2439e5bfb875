#pragma once

#include <vector>

#include "engine/audio/sound_source.h"
#include "shell/audio/sound_ids.h"
#include "state/config/list_config.h"

namespace corvane {

/// One row of the sound table. At most `poolSize` plays of it sound at once; a further one restarts the oldest.
struct SoundSpecs : IListItem<SoundIds> {
    static void describe(Type<SoundSpecs>& type);

    /// The row's next source in turn, with the clip put on it; none when the row has no sources.
    Ref<SoundSource> getSource(AssetRef<SoundClip> clip);

    /// Each play takes one at random.
    std::vector<AssetRef<SoundClip>> sounds;
    std::vector<Ref<SoundSource>> sources;
    AssetRef<MixerGroup> audioMixerGroup;
    float Pitch = 1;
    float PitchShiftRangeFrom = 1;
    float PitchShiftRangeTo = 1;

private:
    std::size_t _currentIndex = 0;
};

/// The sound table. It makes every row's sources when it is created, so that playing creates nothing.
class SoundConfig : public ListConfig<SoundSpecs, SoundIds> {
public:
    static void describe(Type<SoundConfig>& type);

    /// Null for `SOUND_NONE` and for an id without a row.
    static SoundSpecs* rowToPlay(SoundIds id);

private:
    void onCreate() override;
    void adoptSources(SoundSpecs& row);

    /// For rows that name no template or mixer group of their own.
    std::string defaultResourcePath;
    AssetRef<MixerGroup> defaultMixerGroup;
};

}  // namespace corvane
