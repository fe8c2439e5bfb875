/*
 * Plays a looping sound while a number counts, looking its source up on first use and keeping it
 * for later restarts.
 */
#include "rewards/xp/counting_sound.h"

#include "engine/audio/sound_source.h"
#include "engine/core/maths.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/sound_config.h"

namespace corvane {

void CountingSound::restart() {
    if (!source) {
        SoundSpecs* row = SoundConfig::rowToPlay(SoundIds::SOUND_EXP_LOOP);
        // Without a row nothing plays, and the next restart looks again.
        if (!row) return;
        source = row->getSource(row->sounds.at(0));
    }
    source->stop();
    source->loop = true;
    AudioManager::Instance()->playSound(*source);
}

void CountingSound::stop() {
    if (!source) return;
    source->stop();
    source->loop = false;
}

void CountingSound::playEnd() { AudioManager::Instance()->playSound(SoundIds::SOUND_EXP_LOOP_END); }

// A negative value gets its minus sign from std::to_string.
std::string gainText(float value) { return (value > 0 ? "+" : "") + std::to_string(toInt(value)); }

}  // namespace corvane
