/*
 * Runs a controller's layers of states and mixes their clips into the rig. Each frame, every layer
 * may take one transition, then plays its current state and, during a fade, the one before it.
 * Parameter values steer both the transitions and the blending inside a state. Values and runs are
 * built on first use, and an empty list of runs means that the animator has not started; clearing
 * it is how the animator restarts.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/scene/describe.h"

namespace corvane {
namespace {

/// Of the clips that a state blends, only one that outweighs the rest raises its events.
constexpr float kEventWeight = 0.5f;

}  // namespace

void Animator::describe(Type<Animator>& type) {
    type.field("controller", &Animator::_controller);
    DESCRIBE_FIELDS(type, speed, realTime);
    // Described so that clip events can call it by name.
    DESCRIBE_METHODS(type, setTrigger);
}

void Animator::setFloat(std::string_view name, float value) {
    // A name that the controller lacks is ignored, so callers need not check for it.
    if (float* stored = valueOf(name)) *stored = value;
}

void Animator::setFloat(std::string_view name, float value, float dampSeconds, float deltaSeconds) {
    // Covers a share of the gap that depends on the frame time: with 0.08 to damp and a frame of
    // 0.02 it is a fifth, so 0 goes to 0.2 and then 0.36 on the way to 1. No damping sets the
    // value at once.
    if (float* stored = valueOf(name)) {
        *stored = lerp(*stored, value, dampSeconds > 0 ? deltaSeconds / (dampSeconds + deltaSeconds) : 1);
    }
}

float Animator::getFloat(std::string_view name) const {
    const float* stored = valueOf(name);
    return stored ? *stored : 0;
}

bool Animator::play(std::string_view state, int layer, float normalizedTime) {
    LayerRun* run = runOf(layer);
    const auto index = run ? indexOfName(_controller->layers()[layer].states, state) : std::nullopt;
    // Only the layer's weight survives; the rest of the run, a fade included, starts over. An
    // unknown state or layer changes nothing and returns false.
    if (index) *run = {.weight = run->weight, .current = {*index, normalizedTime}};
    return index.has_value();
}

bool Animator::isInState(std::string_view state, int layer) const {
    const LayerRun* run = runOf(layer);
    // During a fade the state being faded in is the one that counts.
    return run && _controller->layers()[layer].states[run->current.state].name == state;
}

// Whole passes are included: 2.25 is a quarter into the third.
float Animator::normalizedTime(int layer) const { return runOf(layer) ? runOf(layer)->current.cycles : 0; }

int Animator::layerIndex(std::string_view name) const {
    const auto index = _controller ? indexOfName(_controller->layers(), name) : std::nullopt;
    return index ? static_cast<int>(*index) : -1;
}

float Animator::layerWeight(int layer) const { return runOf(layer) ? runOf(layer)->weight : 0; }

void Animator::setLayerWeight(int layer, float weight) {
    if (LayerRun* run = runOf(layer)) run->weight = clamp01(weight);
}

void Animator::setController(AssetRef<AnimatorController> newController) {
    rebind();
    // The runs hold state indices of the old controller, so they must go. The next use builds them
    // anew and puts the parameters at their initial values.
    runs.clear();
    _controller = std::move(newController);
}

void Animator::onDisable() {
    // Disabling the component alone keeps its place, to go on from later. Deactivating the object
    // makes it start afresh.
    if (!object().isActive()) runs.clear();
}

Rig::Boundary Animator::boundary() const {
    return [](SceneObject& below) { return static_cast<bool>(below.find<Animator>()); };
}

// Called from the getters and setters too, so parameters can be set before the first frame is
// animated.
void Animator::startIfNeeded() const {
    if (!runs.empty() || !_controller) return;
    values.clear();
    for (const auto& parameter : _controller->parameters()) values.push_back(parameter.initial);
    for (const Layer& layer : _controller->layers()) runs.push_back({.weight = layer.weight});
}

Animator::LayerRun* Animator::runOf(int layer) const {
    startIfNeeded();
    // The -1 that layerIndex gives for an unknown name ends here as null, which the callers treat
    // as no layer.
    return layer >= 0 && layer < std::ssize(runs) ? &runs[layer] : nullptr;
}

float* Animator::valueOf(std::string_view name) const {
    startIfNeeded();
    const auto index = _controller ? indexOfName(_controller->parameters(), name) : std::nullopt;
    return index ? &values[*index] : nullptr;
}

bool Animator::animate(float seconds) {
    startIfNeeded();
    seconds *= speed;
    for (std::size_t index = 0; index < runs.size(); ++index) {
        const Layer& layer = _controller->layers()[index];
        LayerRun& run = runs[index];
        // Comes before playing, so that a newly entered state shows in this same frame.
        takeTransition(layer, run);

        run.fadedSeconds += seconds;
        // With a fade of 0.2 seconds, 0.05 seconds in gives the new state a quarter of the layer's
        // weight and the old one the remaining three quarters.
        const float faded = run.fadedSeconds < run.fadeSeconds ? run.fadedSeconds / run.fadeSeconds : 1;
        if (faded < 1) {
            // The outgoing state keeps moving while it fades, but raises no events.
            playState(layer.states[run.fadingOut.state], run.fadingOut.cycles, seconds, run.weight * (1 - faded),
                      false);
        }
        // A layer of weight zero still advances and changes state; it only stays silent.
        playState(layer.states[run.current.state], run.current.cycles, seconds, run.weight * faded, run.weight > 0);
        rig().closeLayer();
    }
    return !runs.empty();
}

bool Animator::canTake(const Transition& transition, const Playback& playback) const {
    const auto holds = [&](const auto& condition) { return condition.holdsFor(values[condition.parameter]); };
    const auto isTrigger = [&](const auto& condition) {
        return _controller->parameters()[condition.parameter].isTrigger;
    };
    // "From any state" would restart its own target every frame, unless a trigger makes it happen once.
    const bool leavesThisState =
        transition.from.empty()
            ? transition.to != playback.state || std::ranges::any_of(transition.conditions, isTrigger)
            : std::ranges::find(transition.from, playback.state) != transition.from.end();
    // The wait is measured in passes of the state, so 0.5 means halfway through the first. A
    // transition without conditions needs nothing more.
    return leavesThisState && playback.cycles >= transition.after && std::ranges::all_of(transition.conditions, holds);
}

void Animator::takeTransition(const Layer& layer, LayerRun& run) {
    // The order of the list is the priority: the first transition that can be taken wins, and the
    // layer takes no other this frame.
    for (const Transition& transition : layer.transitions) {
        if (!canTake(transition, run.current)) continue;
        for (const auto& condition : transition.conditions) {
            // Taking the transition uses the trigger up, so layers further on no longer see it.
            // Until then it stays set.
            if (_controller->parameters()[condition.parameter].isTrigger) values[condition.parameter] = 0;
        }
        // A state that was never shown is nothing to fade from.
        const float fadeSeconds = run.current.cycles > 0 ? transition.fadeSeconds : 0;
        // A transition during a fade drops the state that was fading out; only the current one is
        // faded from.
        run = {.weight = run.weight, .current = {transition.to}, .fadingOut = run.current, .fadeSeconds = fadeSeconds};
        return;
    }
}

/// Blended clips stay in step: all are at the same share of their length, which passes at their mean pace.
void Animator::playState(const State& state, float& cycles, float seconds, float weight, bool raisesEvents) {
    // Fills the weights that the rest of this method reads. They are shared by all states, so this
    // has to run anew for each one.
    weighMotions(state);
    // A state without motions counts as one second long, so its cycles still advance and timed
    // transitions can leave it.
    float length = state.motions.empty() ? 1 : 0;
    for (std::size_t i = 0; i < state.motions.size(); ++i) length += state.motions[i].clip->length * motionWeights[i];

    const float before = cycles;
    // Clips of 1 and 2 seconds at equal weight make a pass of 1.5 seconds, so 0.3 seconds advance
    // both by 0.2.
    cycles += seconds * state.speed / length;
    for (std::size_t i = 0; i < state.motions.size(); ++i) {
        const AnimationClip& clip = *state.motions[i].clip;
        rig().add(clip, cycles, weight * motionWeights[i]);
        // Two clips at exactly half each both stay silent.
        if (raisesEvents && motionWeights[i] > kEventWeight) passEvents(clip, before, cycles);
    }
}

/// Each motion counts fully at its own point and fades to nothing on the way to any other, however they are laid out.
void Animator::weighMotions(const State& state) {
    Vec2 place;
    for (int axis = 0; axis < std::ssize(state.blendParameters); ++axis)
        place[axis] = values[state.blendParameters[axis]];

    motionWeights.clear();
    // Along a line with motions at 0, 1 and 2, a place of 0.5 gives 0.5, 0.5 and 0. Before the
    // first point, the first motion keeps its full weight.
    for (const auto& motion : state.motions) {
        float weight = 1;
        for (const auto& other : state.motions) {
            // Motions at the same point are not compared, as that would divide by zero; they share
            // their weight equally.
            const Vec2 way = other.point - motion.point;
            if (way != Vec2{})
                weight = std::min(weight, clamp01(1 - dot(place - motion.point, way) / way.lengthSquared()));
        }
        motionWeights.push_back(weight);
    }
    // On a plane the raw weights can exceed 1 in sum: at the middle of four corners each gets 0.5,
    // which becomes 0.25. The mean length in playState relies on a sum of 1.
    const float total = std::accumulate(motionWeights.begin(), motionWeights.end(), 0.f);
    for (float& weight : motionWeights) weight /= total;
}

}  // namespace corvane
