#pragma once

#include <string>
#include <string_view>

namespace corvane {

/// Sound as a whole. Until a device is opened everything plays in silence and nothing is synthesised.
class Audio {
public:
    /// Gives false, after a note in the log, when there is no sound device.
    static bool openDevice();

    /// Holds every sound where it is, also those started meanwhile.
    static void setPaused(bool paused);
    static bool isPaused();

    /// A factor from 0 to 1 on everything that is heard.
    static void setVolume(float volume);
    static float volume();

    /// Synthesises the clip at a resource path into a WAV file. Throws std::runtime_error.
    static void writeWav(std::string_view clipPath, const std::string& file);
};

void registerAudioTypes();

}  // namespace corvane
