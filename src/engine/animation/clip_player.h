#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_player.h"

namespace corvane {

/// Plays one clip at a time by name, easing over from the one before. A clip that does not loop holds its last pose.
class ClipPlayer : public AnimationPlayer {
public:
    static void describe(Type<ClipPlayer>& type);

    /// Does not restart a clip that is already playing. False when there is no clip of that name. On an inactive object
    /// the clip begins with the activation.
    bool play(std::string_view name);
    /// Plays the default clip.
    bool play() { return play(defaultClip); }
    /// Freezes the bones where they are. The next `play` starts from the beginning.
    void stop();

    bool isPlaying() const { return current.clip && !hasEnded; }
    bool isPlaying(std::string_view name) const { return isPlaying() && current.clip->name == name; }
    bool hasClip(std::string_view name) const { return clips && clips->find(name); }
    /// In seconds at speed 1; 0 when there is no such clip.
    float length(std::string_view name) const;

    /// Seconds into the current clip.
    float time() const { return current.clip ? current.cycles * current.clip->length : 0; }
    /// Jumps without raising the events in between.
    void setTime(float seconds);

    /// Each clip has a speed of its own in each player.
    float speed(std::string_view name) const;
    void setSpeed(std::string_view name, float speed);
    void setAllSpeeds(float speed);
    void scaleAllSpeeds(float factor);

    const AssetRef<ClipSet>& clipSet() const { return clips; }

    std::string defaultClip = "idle";
    /// Whether the default clip starts by itself whenever the object is activated.
    bool autoPlay = false;
    float fadeSeconds = 0.12f;

protected:
    void onEnable() override;
    void onDisable() override;
    bool animate(float seconds) override;
    Rig::Boundary boundary() const override;

private:
    struct Playback {
        const AnimationClip* clip = nullptr;
        float cycles = 0;
    };

    void playFromContent(const std::string& name) { play(name); }
    float speedOf(const AnimationClip& clip) const;
    std::size_t indexOf(const AnimationClip& clip) const;
    /// Gives every clip an entry in `speeds`.
    std::vector<float>& allSpeeds();

    AssetRef<ClipSet> clips;
    std::vector<float> speeds;
    Playback current;
    Playback fadingOut;
    float fadedSeconds = 0;
    bool hasEnded = false;
};

}  // namespace corvane
