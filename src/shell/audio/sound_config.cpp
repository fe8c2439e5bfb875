/*
 * Prepares the sources of the sound rows and hands them out in rotation. Creation fills in blank
 * row settings, makes the pools and collects their sources; afterwards a play looks up its row and
 * asks it for the next source.
 */
#include "shell/audio/sound_config.h"

namespace corvane {

void SoundSpecs::describe(Type<SoundSpecs>& type) {
    type.base<IListItem<SoundIds>>();
    DESCRIBE_FIELDS(type, sounds, audioMixerGroup, Pitch, PitchShiftRangeFrom, PitchShiftRangeTo);
}

Ref<SoundSource> SoundSpecs::getSource(AssetRef<SoundClip> clip) {
    if (sources.empty()) return {};
    // Steps before it reads, so with three sources the first plays use 1, 2, 0.
    _currentIndex = (_currentIndex + 1) % sources.size();
    sources[_currentIndex]->clip = std::move(clip);
    return sources[_currentIndex];
}

void SoundConfig::describe(Type<SoundConfig>& type) {
    type.base<ListConfig<SoundSpecs, SoundIds>>();
    DESCRIBE_FIELDS(type, defaultResourcePath, defaultMixerGroup);
}

SoundSpecs* SoundConfig::rowToPlay(SoundIds id) {
    if (id == SoundIds::SOUND_NONE) return nullptr;
    // An id that the table lacks is never played; the content check holds every id in use to a row.
    return getSpecs(id);
}

void SoundConfig::onCreate() {
    if (!claimInstance()) return;
    // The defaults go in first, since adoptSources puts the row's group on its sources.
    for (SoundSpecs& row : specs) {
        if (row.resourcePath.empty()) row.resourcePath = defaultResourcePath;
        if (!row.audioMixerGroup) row.audioMixerGroup = defaultMixerGroup;
    }
    createPools();
    for (SoundSpecs& row : specs) {
        if (PoolExists(row)) adoptSources(row);
    }
}

void SoundConfig::adoptSources(SoundSpecs& row) {
    for (const Ref<SceneObject>& copy : pooledObjects(row.id)) {
        const Ref<SoundSource> source = copy ? copy->find<SoundSource>() : nullptr;
        // Such copies are passed over, so a row can end with fewer sources than its pool has
        // objects.
        if (!source) continue;
        source->group = row.audioMixerGroup;
        copy->setActive(true);
        copy->setParent(object());
        row.sources.push_back(source);
    }
}

}  // namespace corvane
