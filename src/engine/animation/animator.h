#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_player.h"
#include "engine/animation/animator_controller.h"

namespace corvane {

/// Animates by a state machine that the game steers through parameters. Unknown parameters, states and layers are
/// ignored. Disabling the component freezes the pose; deactivating its object starts the machine afresh.
class Animator : public AnimationPlayer {
public:
    static void describe(Type<Animator>& type);

    void setBool(std::string_view name, bool value) { setFloat(name, value ? 1 : 0); }
    void setInt(std::string_view name, int value) { setFloat(name, static_cast<float>(value)); }
    void setFloat(std::string_view name, float value);
    /// Closes about two thirds of the gap to `value` in `dampSeconds`, when called every frame.
    void setFloat(std::string_view name, float value, float dampSeconds, float deltaSeconds);
    /// Stays set until a transition uses it.
    void setTrigger(const std::string& name) { setBool(name, true); }
    void resetTrigger(std::string_view name) { setBool(name, false); }

    bool getBool(std::string_view name) const { return getFloat(name) != 0; }
    int getInt(std::string_view name) const { return toInt(getFloat(name)); }
    float getFloat(std::string_view name) const;

    /// Jumps to a state, `normalizedTime` lengths into its clip. False when the layer has no such state.
    bool play(std::string_view state, int layer = 0, float normalizedTime = 0);
    /// During a transition, the state being entered counts.
    bool isInState(std::string_view state, int layer = 0) const;
    /// How many lengths of its clip the state has played.
    float normalizedTime(int layer = 0) const;

    /// -1 when there is none. Layer 0 is "Base".
    int layerIndex(std::string_view name) const;
    float layerWeight(int layer) const;
    void setLayerWeight(int layer, float weight);

    const AssetRef<AnimatorController>& controller() const { return _controller; }
    void setController(AssetRef<AnimatorController> newController);

    float speed = 1;

protected:
    void onDisable() override;
    bool animate(float seconds) override;
    Rig::Boundary boundary() const override;

private:
    using Layer = AnimatorController::Layer;
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    struct Playback {
        std::size_t state = 0;
        float cycles = 0;
    };

    struct LayerRun {
        float weight = 1;
        Playback current;
        Playback fadingOut;
        float fadeSeconds = 0;
        float fadedSeconds = 0;
    };

    /// The machine starts at first use, which may come before the component is created.
    void startIfNeeded() const;
    LayerRun* runOf(int layer) const;
    float* valueOf(std::string_view name) const;

    bool canTake(const Transition& transition, const Playback& playback) const;
    void takeTransition(const Layer& layer, LayerRun& run);
    void playState(const State& state, float& cycles, float seconds, float weight, bool raisesEvents);
    void weighMotions(const State& state);

    AssetRef<AnimatorController> _controller;
    mutable std::vector<float> values;
    mutable std::vector<LayerRun> runs;
    std::vector<float> motionWeights;
};

}  // namespace corvane
