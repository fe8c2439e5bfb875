#pragma once

#include <string>

#include "engine/core/ref.h"

namespace corvane {

class SoundSource;

/// The ticking that goes with a number counting up.
class CountingSound {
public:
    void restart();
    /// Harmless when it is not playing.
    void stop();
    static void playEnd();

private:
    Ref<SoundSource> source;
};

/// "+12" for a gain that is being counted, and "0" for none.
std::string gainText(float value);

}  // namespace corvane
