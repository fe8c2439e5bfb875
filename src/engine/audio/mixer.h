#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/data/asset.h"

namespace corvane {

/// Named levels in decibels, which the game turns and mixer groups follow.
class Mixer : public Asset {
public:
    /// At this level and below, a group is silent.
    static constexpr float kSilence = -80;

    static void describe(Type<Mixer>& type);

    /// These throw std::out_of_range for a name that the mixer does not have.
    float level(std::string_view parameter) const;
    void setLevel(std::string_view parameter, float decibels);
    void requireParameter(std::string_view parameter) const;

private:
    OrderedMap<std::string, float> parameters;
};

/// Where sources send their sound. Its level is its own `volume` plus each of the mixer's parameters that it follows.
class MixerGroup : public Asset {
public:
    static void describe(Type<MixerGroup>& type);

    /// The level as a factor.
    float gain() const;

private:
    void onLoad() override;

    AssetRef<Mixer> mixer;
    std::vector<std::string> follows;
    float volume = 0;
};

}  // namespace corvane
