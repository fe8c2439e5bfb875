/*
 * Adds up named decibel levels and turns the sum into the factor for a group's sounds. A group
 * checks the names it follows once, on loading, and reads their levels afresh at each call of
 * `gain`, so a level set by the game needs no notification to take effect.
 */
#include "engine/audio/mixer.h"

#include <stdexcept>

#include "engine/audio/synth/signal.h"
#include "engine/scene/describe.h"

namespace corvane {

void Mixer::describe(Type<Mixer>& type) { DESCRIBE_FIELDS(type, parameters); }

float Mixer::level(std::string_view parameter) const {
    requireParameter(parameter);
    return parameters.at(parameter);
}

void Mixer::setLevel(std::string_view parameter, float decibels) {
    requireParameter(parameter);
    parameters.at(parameter) = decibels;
}

void Mixer::requireParameter(std::string_view parameter) const {
    if (!parameters.contains(parameter))
        throw std::out_of_range("The mixer has no parameter '" + std::string(parameter) + "'");
}

void MixerGroup::describe(Type<MixerGroup>& type) { DESCRIBE_FIELDS(type, mixer, follows, volume); }

void MixerGroup::onLoad() {
    if (!mixer) throw std::invalid_argument("A mixer group needs a 'mixer'");
    // A misspelt name fails here, on loading, and not in the middle of a frame.
    for (const std::string& parameter : follows) mixer->requireParameter(parameter);
}

float MixerGroup::gain() const {
    float decibels = volume;
    for (const std::string& parameter : follows) decibels += mixer->level(parameter);
    // A volume of -6 with a followed level of -14 sums to -20 dB. A sum of -80 or less gives
    // exactly 0.
    return decibels > Mixer::kSilence ? synth::gainOfDecibels(decibels) : 0;
}

}  // namespace corvane
