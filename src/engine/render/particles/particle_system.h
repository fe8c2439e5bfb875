#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/particles/emitter_settings.h"
#include "engine/render/renderer.h"

namespace corvane {

/// Emits, moves and draws particles. It has a generator of its own, so effects never change the game's luck, and
/// costs nothing while it is at rest. Sizes and speeds follow the object's scale.
///
/// `play`, `stop`, `clear`, `simulate` and `hasLife` cover the systems below this object too.
class ParticleSystem : public Renderer, public EmitterSettings {
public:
    static void describe(Type<ParticleSystem>& type);

    /// Starts from the beginning, unless it is still emitting. The first particles come later in the frame, so the
    /// object may still be moved into place.
    void play();
    /// Ends the emission; the particles live out their time.
    void stop();
    void clear();
    /// Adds particles now, whether or not the system is playing or its emission is on.
    void emit(int count);
    /// Advances by hand, whatever the game's clock does.
    void simulate(float seconds);

    /// Emitting, or with particles left.
    bool isPlaying() const { return isEmitting || !live.empty(); }
    bool hasLife() const;

    /// Seconds since `play`.
    float time() const { return clock; }
    /// Setting 0 lets the burst come again.
    void setTime(float seconds) { clock = seconds; }
    /// From now on every `play` gives the same particles.
    void setSeed(std::uint32_t seed);

    /// To read and to change in place.
    std::span<Particle> particles() { return live; }
    int particleCount() const { return static_cast<int>(live.size()); }

    Bounds bounds() const override;
    void submit(RenderQueue& queue) override;

    /// While off, the clock runs but nothing comes out.
    bool emission = true;
    bool playOnEnable = true;
    /// Keeps playing while game time stands still.
    bool realTime = false;
    WhenDone whenDone = WhenDone::keep;
    /// Emits its burst wherever a particle of this system dies. It should have `playOnEnable` off.
    Ref<ParticleSystem> subEmitter;

protected:
    void onEnable() override;
    void onDisable() override;
    AssetRef<Material> defaultMaterial() const override;

private:
    friend class ParticleWorld;

    void playAlone();
    void wake();
    void step(float seconds);
    void emitOverTime(float seconds);
    void emitAlongPath();
    /// `shift` moves the new particles away from the object, in the world.
    void emitShifted(int count, Vec3 shift);
    void removeDead();
    /// Does what `whenDone` says once all has played out. False when the system needs no more steps.
    bool finishStep();
    float worldScale() const;
    /// `aimOf` this system, worked out again only when `direction` changes.
    const Quat& aim();

    std::vector<Particle> live;
    RandomGenerator random;
    std::optional<std::uint32_t> fixedSeed;
    std::optional<Vec3> lastPosition;
    std::optional<Vec3> aimedDirection;
    Quat aimOfDirection;
    float clock = 0;
    unsigned emitted = 0;
    /// The fractions of a particle that `rate` and `perUnit` have not yet paid out.
    float owedByTime = 0;
    float owedByDistance = 0;
    bool isEmitting = false;
    bool isSeeded = false;
    bool isAwake = false;
};

}  // namespace corvane
