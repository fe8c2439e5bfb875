/*
 * Turns particles into quads, four vertices at a time, in a buffer that the caller has sized. Each
 * particle becomes a sprite in world space, with growth, tint and fading worked out, and a writer
 * then lays out its quads according to the look. The writer moves a single cursor forward and does
 * not check for the end, so the number of quads a look writes must agree with the count used to
 * size the buffer.
 */
#include "engine/render/particles/particle_quads.h"

#include <cmath>

namespace corvane {
namespace {

constexpr float kFlareThinness = 0.2f;
constexpr float kPuffHighlight = 1.08f;
constexpr float kPuffShadow = 0.74f;
constexpr float kChunkAmbient = 0.62f;
constexpr Vec3 kChunkProportions{0.5f, 0.24f, 0.36f};
// Close to unit length, so its dot product with a face's normal can serve as the cosine of the
// angle between them.
constexpr Vec3 kTowardLight{-0.4f, 0.85f, -0.35f};

/// One particle as it is to be seen.
struct Sprite {
    Vec3 centre;
    Vec3 velocity;
    float radius;
    // In radians, where a Particle's angle is in degrees.
    float angle;
    Color color;
};

// Keeps references to the settings and the viewpoint, so both must outlive it. Sprites land in the
// buffer in the order they are added.
class QuadWriter {
public:
    QuadWriter(const EmitterSettings& emitter, const Viewpoint& viewpoint, std::span<QuadVertex> corners)
        : settings(emitter), eye(viewpoint), next(corners.data()) {}

    void add(const Sprite& sprite) {
        switch (settings.look) {
            case ParticleLook::glow:
            case ParticleLook::ring:
            case ParticleLook::haze: addDisc(sprite, right(), up()); break;
            case ParticleLook::flare: addFlare(sprite); break;
            case ParticleLook::spark: addSpark(sprite); break;
            case ParticleLook::puff: addPuff(sprite); break;
            case ParticleLook::chunk: addChunk(sprite); break;
        }
    }

private:
    // Flat sprites take the world's x and z axes in place of the eye's, so they lie level wherever
    // the eye is.
    Vec3 right() const { return settings.flat ? Vec3::right() : eye.right; }
    Vec3 up() const { return settings.flat ? Vec3::forward() : eye.up; }

    /// Nearer to the eye by its radius, so that the ground does not cut a straight edge into it.
    Vec3 liftedCentre(const Sprite& sprite) const {
        return settings.flat ? sprite.centre : sprite.centre + eye.towardEye(sprite.centre) * sprite.radius;
    }

    void addQuad(Vec3 centre, Vec3 halfRight, Vec3 halfUp, const Color& color) {
        // One colour serves the whole quad. The corners go round from the upper left, and the
        // second texture coordinate grows downwards.
        const Pixel pixel = Pixel::from(color);
        *next++ = {centre - halfRight + halfUp, {0, 0}, pixel};
        *next++ = {centre + halfRight + halfUp, {1, 0}, pixel};
        *next++ = {centre + halfRight - halfUp, {1, 1}, pixel};
        *next++ = {centre - halfRight - halfUp, {0, 1}, pixel};
    }

    void addDisc(const Sprite& sprite, Vec3 across, Vec3 along) {
        addQuad(liftedCentre(sprite), across * sprite.radius, along * sprite.radius, sprite.color);
    }

    void addFlare(const Sprite& sprite) {
        const float sine = std::sin(sprite.angle), cosine = std::cos(sprite.angle);
        // Turns both axes by the sprite's angle within the sprite's plane. The flare is then two
        // crossed strips, each thin one way.
        const Vec3 across = right() * cosine + up() * sine, along = up() * cosine - right() * sine;
        addDisc(sprite, across, along * kFlareThinness);
        addDisc(sprite, across * kFlareThinness, along);
    }

    void addSpark(const Sprite& sprite) {
        const Vec3 toEye = eye.towardEye(sprite.centre);
        // Removes the part of the motion along the line of sight, so a spark that flies at the eye
        // looks short.
        const Vec3 seenMotion = sprite.velocity - toEye * dot(sprite.velocity, toEye);
        // Motion straight along the line of sight leaves no direction to streak in, so the eye's
        // up stands in.
        const Vec3 along = seenMotion == Vec3{} ? eye.up : seenMotion.normalized();
        // Half of the stretch goes to each end. At a seen speed of 10 and a stretch of 0.04 the
        // streak is 0.4 longer than the sprite's size.
        const float halfLength = sprite.radius + seenMotion.length() * settings.stretch / 2;
        addQuad(sprite.centre, along * halfLength, cross(along, toEye) * sprite.radius, sprite.color);
    }

    /// A hexagon of three facets that meet off centre, lit from above.
    void addPuff(const Sprite& sprite) {
        const Vec3 centre = liftedCentre(sprite);
        const Vec3 peak = centre + (up() * 0.3f - right() * 0.2f) * sprite.radius;
        Vec2 spoke{std::cos(sprite.angle), std::sin(sprite.angle)};
        const auto rim = [&] { return centre + (right() * spoke.x + up() * spoke.y) * sprite.radius; };
        // Turns the spoke by 60 degrees, whose cosine is 0.5 and sine 0.866, without calling sin
        // and cos again.
        const auto turnSpoke = [&] { spoke = spoke * 0.5f + Vec2{-spoke.y, spoke.x} * 0.8660254f; };
        const auto shaded = [&] {
            // The height of the spoke runs from -1 to 1 and becomes a share from 0 to 1, so the
            // lowest rim point gets 0.74 and the highest 1.08.
            return Pixel::from(sprite.color.shaded(lerp(kPuffShadow, kPuffHighlight, 0.5f + spoke.y / 2)));
        };
        // A facet is a quad of the peak and three rim points, 120 degrees wide. The spoke does not
        // turn after the third point, so the next facet starts on the same rim point and no gap
        // shows.
        for (int facet = 0; facet < 3; ++facet) {
            *next++ = {peak, {}, Pixel::from(sprite.color)};
            *next++ = {rim(), {}, shaded()};
            turnSpoke();
            *next++ = {rim(), {}, shaded()};
            turnSpoke();
            *next++ = {rim(), {}, shaded()};
        }
    }

    /// The three faces of a tumbling block that can be seen.
    void addChunk(const Sprite& sprite) {
        const float degrees = sprite.angle * kRadToDeg;
        // Turning about two axes at different rates makes the block tumble instead of spinning
        // like a wheel.
        const Quat turn = Quat::euler(degrees, degrees * 0.7f, 0);
        const Vec3 axes[] = {turn.right(), turn.up(), turn.forward()};
        // The proportions are half extents as shares of the full size, so the longest edge equals
        // the particle's size.
        const Vec3 half = kChunkProportions * (sprite.radius * 2);
        const Vec3 toEye = eye.towardEye(sprite.centre);
        for (int face = 0; face < 3; ++face) {
            const int u = (face + 1) % 3, v = (face + 2) % 3;
            // Of the two opposite faces on an axis, the sign picks the one turned to the eye. That
            // is why three quads are enough for a closed block.
            const Vec3 normal = axes[face] * sign(dot(axes[face], toEye));
            // A face edge-on to the light gets 0.62 and one square to it about 1.1.
            const float light = lerp(kChunkAmbient, 1.1f, dot(normal, kTowardLight));
            addQuad(sprite.centre + normal * half[face], axes[u] * half[u], axes[v] * half[v],
                    sprite.color.shaded(light));
        }
    }

    const EmitterSettings& settings;
    const Viewpoint& eye;
    QuadVertex* next;
};

float presenceAt(float age, const EmitterSettings& settings) {
    // With a fade of 0 the comparison fails before the division, as neither the age nor what is
    // left of it drops below 0.
    const float appeared = age < settings.fadeIn ? age / settings.fadeIn : 1;
    // With a fadeOut of 0.5, an age of 0.75 gives half presence. Where both fades overlap they
    // multiply.
    return 1 - age < settings.fadeOut ? appeared * (1 - age) / settings.fadeOut : appeared;
}

}  // namespace

int quadsPerParticle(ParticleLook look) {
    // Must match what QuadWriter writes: three facets for a puff, three faces for a chunk, two
    // strips for a flare.
    return look == ParticleLook::puff || look == ParticleLook::chunk ? 3 : look == ParticleLook::flare ? 2 : 1;
}

void buildParticleQuads(std::span<const Particle> particles, const EmitterSettings& settings,
                        const ParticleSpace& space, const Viewpoint& eye, std::span<QuadVertex> corners) {
    // Chunks get an opaque material by default, where a falling alpha would not make them vanish;
    // shrinking does.
    const bool fadesBySize = settings.look == ParticleLook::puff || settings.look == ParticleLook::chunk;
    QuadWriter writer(settings, eye, corners);
    for (const Particle& particle : particles) {
        const float age = particle.age();
        const float growth = settings.sizeOverLife.empty() ? 1 : settings.sizeOverLife.evaluate(age);
        // The size is a full width, hence the half for the radius. An empty growth curve counts as
        // 1 rather than being evaluated.
        Sprite sprite{space.toWorld.point(particle.position), space.toWorld.direction(particle.velocity),
                      particle.size * growth * space.scale / 2, particle.angle * kDegToRad,
                      particle.color * space.tint * settings.colorOverLife.evaluate(age)};
        (fadesBySize ? sprite.radius : sprite.color.a) *= presenceAt(age, settings);
        writer.add(sprite);
    }
}

}  // namespace corvane
