#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/quat.h"
#include "engine/data/asset.h"
#include "engine/data/data_node.h"

namespace corvane {

/// How far something is from its rest pose.
struct PoseOffset {
    Vec3 move;
    Quat turn;
    Vec3 scale{1, 1, 1};
    float alpha = 1;
    bool shown = true;
};

/// The parts of a pose that a track drives. The rest are left to the game.
enum PoseChannel : std::uint8_t { kMove = 1, kTurn = 2, kScale = 4, kAlpha = 8, kShown = 16 };

/// The motion of the bones (or any objects) of one name. Keys and waves are sampled when the clip is loaded, so every
/// track costs the same to play.
struct ClipTrack {
    /// `share` runs from 0 to 1 over the clip.
    PoseOffset sample(float share) const;

    std::string bone;
    std::uint8_t channels = 0;
    /// The share of the clip by which the left of a mirrored pair runs ahead.
    float alternate = 0;
    /// The same between one copy of a repeated bone and the next.
    float stagger = 0;
    /// Evenly spaced, both ends included.
    std::vector<PoseOffset> samples;
};

/// A call to a described method, made as the clip passes a share of its length.
struct ClipEvent {
    float at = 0;
    std::string method;
    DataNode argument;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;
};

/// Named clips. They find their bones by name, so one set serves every model with the same skeleton.
class ClipSet : public Asset {
public:
    const std::vector<AnimationClip>& clips() const { return all; }
    /// Null when there is none of that name.
    const AnimationClip* find(std::string_view clipName) const;
    /// The clip that content names; throws a `DataError` at the name's line when there is none.
    const AnimationClip& namedBy(const DataNode& clipName) const;

protected:
    void read(const DataNode& node) override;
    void copyFrom(const Asset& original) override;

private:
    std::vector<AnimationClip> all;
};

}  // namespace corvane
