/*
 * Runs particle systems from play to their last particle. A shared world keeps a list of awake
 * systems and steps them in the effects phase: a step moves the living particles, removes the dead
 * and emits new ones, and a second pass retires systems that are done. Playing, emitting or being
 * enabled with something to show puts a system on the list. Particles of a `local` system stay in
 * the object's space until drawn, while others are put into the world at birth.
 */
#include "engine/render/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "engine/core/run_state.h"
#include "engine/render/particles/particle_motion.h"
#include "engine/render/particles/particle_quads.h"
#include "engine/scene/describe.h"
#include "engine/scene/engine.h"

namespace corvane {
namespace {

constexpr float kLongestStep = 1.f / 20;

/// Calls `visit` for each system on an object and on the active objects below it.
template <class Visit>
void forSystemsIn(const SceneObject& object, const Visit& visit) {
    for (Component* component : object.componentsInPlace()) {
        if (const auto system = detail::castComponent<ParticleSystem>(*component)) visit(*system);
    }
    for (const SceneObject* child : object.childrenInPlace()) {
        if (child->isActiveSelf()) forSystemsIn(*child, visit);
    }
}

/// Each kind has a render order of its own, so that all particles of a kind share a draw call.
AssetRef<Material> makeMaterial(SoftShape shape, Blend blend) {
    const AssetRef<Material> material = makeAsset<Material>("Particles");
    material->shader = Shader::Unlit;
    material->blend = blend;
    material->shape = shape;
    material->doubleSided = true;
    if (blend != Blend::Opaque) {
        // Additive kinds draw after alpha-blended ones, and the shape's number separates kinds
        // within each group. Opaque materials keep the order they were made with.
        material->renderOrder = kTransparentOrder + (blend == Blend::Additive ? 20 : 10) + static_cast<int>(shape);
    }
    return material;
}

}  // namespace

/// Steps the systems that have something to do, and holds what all of them share.
class ParticleWorld : public Tracked {
public:
    ParticleWorld() { Engine::onPhase(Phase::Effects, {this, &ParticleWorld::stepAll}); }

    const AssetRef<Material>& material(SoftShape shape, Blend blend) {
        // Looking up a missing pair inserts an empty reference, which the next line fills, so a
        // kind's material is made once and then shared.
        AssetRef<Material>& known = materials[{shape, blend}];
        if (!known) known = makeMaterial(shape, blend);
        return known;
    }

    // The systems to step. A system's `isAwake` tells whether it is in here, which keeps it from
    // being listed twice.
    std::vector<Ref<ParticleSystem>> awake;
    RandomGenerator seeds;

private:
    void stepAll() {
        // Both passes may wake further systems, which join the end of the list.
        for (std::size_t i = 0; i < awake.size(); ++i) {
            // Fetched by index, since a system that joins may move the list's storage and leave an
            // iterator dangling. The pointer is null once the system is gone.
            ParticleSystem* system = awake[i].get();
            if (system && system->isActiveAndEnabled())
                system->step(system->realTime ? Time::unscaledDelta() : Time::delta());
        }
        // A separate pass, so that systems are judged after the others have stepped. A late burst
        // from a sub-emitter still counts as life.
        for (std::size_t i = 0; i < awake.size(); ++i) {
            if (ParticleSystem* system = awake[i].get(); system && !system->finishStep()) {
                // Clearing the flag lets wake() list the system again. The slot is emptied rather
                // than erased, so that indices hold until the loop is over.
                system->isAwake = false;
                awake[i] = {};
            }
        }
        std::erase_if(awake, [](const Ref<ParticleSystem>& system) { return !system; });
    }

    std::map<std::pair<SoftShape, Blend>, AssetRef<Material>> materials;
};

Spread Spread::fromData(const DataNode& node) {
    if (!node.isList()) return node.asFloat();
    // Qualified, because inside Spread the plain name would find this member instead of the free
    // function.
    const Vec2 ends = corvane::fromData<Vec2>(node);
    return {ends.x, ends.y};
}

// Equal ends are written as one number, which fromData reads back into the same pair.
DataNode Spread::toData() const { return low == high ? DataNode(low) : DataNode::list({low, high}); }

void ParticleSystem::describe(Type<ParticleSystem>& type) {
    type.base<Renderer>();
    DESCRIBE_FIELDS(type, look, flat, solid, duration, delay, loop, burst, rate, perUnit, maxParticles, shape,
                    direction, offset, radius, angle, length, box, local, lifetime, speed, size, sizeMultiplier, spin,
                    color, colorVariety, gravity, drag, bounce, stretch, colorOverLife, sizeOverLife, fadeIn, fadeOut,
                    emission, playOnEnable, realTime, whenDone, subEmitter);
    DESCRIBE_METHODS(type, play, stop, clear, emit);
}

void ParticleSystem::play() {
    forSystemsIn(object(), [&](ParticleSystem& system) {
        // The sub-emitter is left out because it bursts where particles die, not when the effect
        // starts.
        if (&system != subEmitter.get()) system.playAlone();
    });
}

void ParticleSystem::stop() {
    // Stops new particles only; those in flight play out their lives.
    forSystemsIn(object(), [](ParticleSystem& system) { system.isEmitting = false; });
}

void ParticleSystem::clear() {
    forSystemsIn(object(), [](ParticleSystem& system) { system.live.clear(); });
}

void ParticleSystem::emit(int count) { emitShifted(count, {}); }

void ParticleSystem::simulate(float seconds) {
    // Splits the time into equal steps of at most a twentieth of a second: 0.12 seconds become 3
    // steps of 0.04. The systems advance together within each step. finishStep is not called, so
    // `whenDone` has no effect here.
    const int steps = ceilToInt(seconds / kLongestStep);
    for (int i = 0; i < steps; ++i) {
        forSystemsIn(object(), [&](ParticleSystem& system) { system.step(seconds / steps); });
    }
}

bool ParticleSystem::hasLife() const {
    bool any = false;
    forSystemsIn(object(), [&](const ParticleSystem& system) { any = any || system.isPlaying(); });
    return any;
}

void ParticleSystem::setSeed(std::uint32_t seed) {
    fixedSeed = seed;
    // Restarts the serial too, since the circle shape takes its bearings from it and not from the
    // random numbers.
    emitted = 0;
    random = RandomGenerator(seed);
    isSeeded = true;
}

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    if (playOnEnable) playAlone();
    // A system that was started while disabled has been dropped from the awake list by finishStep,
    // so it must be listed again.
    if (isPlaying()) wake();
}

void ParticleSystem::onDisable() {
    Renderer::onDisable();
    isEmitting = false;
    live.clear();
}

void ParticleSystem::playAlone() {
    // Only a burst is over as soon as it has come, and may come again at once.
    if (isEmitting && (loop || rate > 0 || perUnit > 0)) return;
    // Seeding again at each start makes every play of a fixed seed run the same.
    if (fixedSeed) setSeed(*fixedSeed);
    isEmitting = true;
    clock = owedByTime = owedByDistance = 0;
    // Forgets the old place, so an object that was moved between two plays leaves no trail across
    // the gap.
    lastPosition.reset();
    wake();
}

void ParticleSystem::wake() {
    ParticleWorld& world = runState<ParticleWorld>();
    // The exchange returns the old flag while setting it, so the shared generator gives a seed
    // just once, and not at all after setSeed.
    if (!std::exchange(isSeeded, true)) random = RandomGenerator(world.seeds.next());
    if (!std::exchange(isAwake, true)) world.awake.emplace_back(*this);
}

void ParticleSystem::step(float seconds) {
    if (seconds <= 0) return;
    if (!live.empty()) {
        // Local particles need the world's down in the object's axes. For the others gravity grows
        // with the object's scale, as their size does.
        const Vec3 down = local ? object().directionToLocal(Vec3::down()) : Vec3::down() * worldScale();
        moveParticles(live, *this, down, seconds);
        // Comes before emission, so that the places of the dead are free again under
        // `maxParticles`.
        removeDead();
    }
    if (isEmitting) emitOverTime(seconds);
}

void ParticleSystem::emitOverTime(float seconds) {
    // The step covers the span from `from` to `to`, measured from the end of the delay. Both are
    // negative during the delay, and nothing is emitted until `to` passes 0.
    const float from = clock - delay;
    clock += seconds;
    const float to = clock - delay;
    if (to <= 0) return;

    // True in the first step past the delay and when a step passes a multiple of the duration.
    // With a duration of 1, going from 0.95 to 1.05 raises the rounded value from 1 to 2. A step
    // that ends exactly on 1 leaves the start to the next step, so it counts once.
    const bool startsLoop =
        from <= 0 || (loop && duration > 0 && std::ceil(to / duration) > std::ceil(from / duration));
    if (emission) {
        // Counts just the part of the step within the emission time. The fraction is carried over:
        // at a rate of 30, a step of 0.05 owes 1.5, so 1 is emitted and 0.5 waits.
        owedByTime += rate * std::max(0.f, (loop ? to : std::min(to, duration)) - std::max(from, 0.f));
        const int due = floorToInt(owedByTime);
        owedByTime -= static_cast<float>(due);
        emit(due + (startsLoop ? burst : 0));
    }
    if (perUnit > 0) emitAlongPath();
    // A system with neither rate nor `perUnit` ends right after its burst, however long its
    // duration.
    if (!loop && (to >= duration || (rate <= 0 && perUnit <= 0))) isEmitting = false;
}

void ParticleSystem::emitAlongPath() {
    const Vec3 position = object().position();
    const Vec3 wayBack = lastPosition.value_or(position) - position;
    // Updated even with `emission` off, so that switching it on later does not pay out for the
    // distance covered in between.
    lastPosition = position;
    if (!emission) return;

    owedByDistance += wayBack.length() * perUnit;
    const int due = floorToInt(owedByDistance);
    owedByDistance -= static_cast<float>(due);
    // A jump across the world can owe a huge number; more than the maximum could not live anyway.
    const int count = std::min(due, maxParticles);
    // Spreads the particles back along the way travelled. Four of them sit at 0, 0.25, 0.5 and
    // 0.75 of it instead of in one heap.
    for (int i = 0; i < count; ++i) emitShifted(1, wayBack * (static_cast<float>(i) / count));
}

void ParticleSystem::emitShifted(int count, Vec3 shift) {
    count = std::min(count, maxParticles - particleCount());
    if (count <= 0) return;
    // Must come before the first draw, as it seeds the generator. It also lists a system that had
    // gone to sleep.
    wake();
    const Mat4& toWorld = object().worldMatrix();
    const Quat& aimed = aim();
    for (int i = 0; i < count; ++i) {
        // The system itself is passed as the settings, so changes made in play reach the next
        // particle.
        Particle& particle = live.emplace_back(makeParticle(*this, aimed, random, emitted++));
        if (local) continue;
        // From here on the particle no longer follows the object, so its place, motion and size
        // take on the object's transform now.
        particle.position = toWorld.point(particle.position) + shift;
        particle.velocity = toWorld.direction(particle.velocity);
        particle.size *= worldScale();
    }
}

void ParticleSystem::removeDead() {
    const auto isDead = [](const Particle& particle) { return particle.remainingLifetime <= 0; };
    // A system that is its own sub-emitter is skipped, since emitting would add to `live` while
    // the loop walks over it.
    if (subEmitter && subEmitter.get() != this) {
        for (const Particle& particle : live) {
            if (!isDead(particle)) continue;
            const Vec3 place = local ? object().toWorld(particle.position) : particle.position;
            // The sub-emitter launches from its own object, so the shift is the way from there to
            // the place of death.
            subEmitter->emitShifted(subEmitter->burst, place - subEmitter->object().position());
        }
    }
    std::erase_if(live, isDead);
}

// Tells whether the system stays on the awake list. A disabled one leaves at once.
bool ParticleSystem::finishStep() {
    if (!isActiveAndEnabled()) return false;
    if (isPlaying()) return true;
    if (whenDone == WhenDone::keep) return false;
    // This system is done, but others below it may not be. It stays awake to ask again next time.
    if (hasLife()) return true;

    if (whenDone == WhenDone::destroy) {
        destroy(object());
    } else {
        object().setActive(false);
    }
    // Whatever heard of the deactivation may have started the effect again.
    return isPlaying();
}

// The length of the x axis stands for the whole scale, so uneven scaling follows x.
float ParticleSystem::worldScale() const { return object().worldMatrix().column(0).length(); }

const Quat& ParticleSystem::aim() {
    // Compared bit by bit: a zero's sign can turn the aim.
    if (!aimedDirection || std::memcmp(&*aimedDirection, &direction, sizeof direction) != 0) {
        aimOfDirection = aimOf(*this);
        aimedDirection = direction;
    }
    return aimOfDirection;
}

AssetRef<Material> ParticleSystem::defaultMaterial() const {
    ParticleWorld& world = runState<ParticleWorld>();
    // Chunks and puffs are shaped by their own facets and take no soft outline.
    if (look == ParticleLook::chunk) return world.material(SoftShape::None, Blend::Opaque);
    if (look == ParticleLook::puff) return world.material(SoftShape::None, Blend::Alpha);
    return world.material(look == ParticleLook::ring ? SoftShape::Ring : SoftShape::Dot,
                          solid || look == ParticleLook::haze ? Blend::Alpha : Blend::Additive);
}

Bounds ParticleSystem::bounds() const {
    if (live.empty()) return {object().position(), {}};
    Vec3 low = live.front().position, high = low;
    // With a size curve the growth starts at 0, so that a curve which stays below 1 gives a
    // tighter margin.
    float largest = 0, growth = sizeOverLife.empty() ? 1 : 0;
    for (const Particle& particle : live) {
        low = componentMin(low, particle.position);
        high = componentMax(high, particle.position);
        largest = std::max(largest, particle.size);
    }
    for (const Curve::Key& key : sizeOverLife.keys()) growth = std::max(growth, key.value);

    // Combines the largest particle with the curve's highest key, even if they belong to different
    // moments. A size of 2 and a key of 1.5 give a margin of 1.5.
    const Vec3 margin = Vec3::one() * (largest * growth / 2);
    const Bounds around = Bounds::fromMinMax(low - margin, high + margin);
    return local ? around.transformed(object().worldMatrix()) : around;
}

void ParticleSystem::submit(RenderQueue& queue) {
    if (live.empty()) return;
    const AssetRef<Material> used = sharedMaterial();
    // World particles were transformed and scaled at birth; doing it again here would count the
    // object's transform twice.
    const ParticleSpace space{local ? object().worldMatrix() : Mat4::identity(), local ? worldScale() : 1,
                              used->tint(currentOverrides()).color};
    // Reserves exactly the room that buildParticleQuads fills, so the particle count and the look
    // must not change in between.
    const std::span<QuadVertex> corners = queue.addQuads(
        used->surface(currentOverrides()), particleCount() * quadsPerParticle(look), object().position(), sortingOrder);
    buildParticleQuads(live, *this, space, queue.viewpoint(), corners);
}

}  // namespace corvane
