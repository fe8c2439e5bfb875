#include "engine/render/glow_spots.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace corvane {

namespace {

constexpr float kLeastGlow = 0.3f;
/// Triangles whose boxes come this close belong together.
constexpr float kPatchGap = 0.04f;
/// A longer glowing strip gets a row of halos.
constexpr float kLargestPatchExtent = 0.9f;
constexpr float kColorTolerance = 0.35f;
/// The triangles of one shape follow each other, so only the latest patches are worth trying.
constexpr int kPatchesTried = 12;
constexpr float kHaloMargin = 0.2f;
constexpr float kHaloSpread = 1.9f;
constexpr float kLargestHalo = 2.2f;
constexpr float kHaloStrength = 0.55f;

struct Patch {
    Bounds bounds;
    float area;
    Color color;
    float glow;
    std::uint8_t bone;

    bool absorb(const Patch& other) {
        const Bounds reach{bounds.center, bounds.extents + Vec3::one() * kPatchGap};
        const bool isAlike = bone == other.bone && (color - other.color).toVec4().length() < kColorTolerance;
        if (!isAlike || !reach.intersects(other.bounds)) return false;

        Bounds joined = bounds;
        joined.include(other.bounds);
        const float extent = joined.extents.length();
        if (extent > kLargestPatchExtent && extent > 1.2f * bounds.extents.length()) return false;
        bounds = joined;
        area += other.area;
        return true;
    }

    /// A thin line or ring fills little of its box, and a full halo there would be a blot in thin air.
    GlowSpot toSpot() const {
        const float extent = std::max(bounds.extents.length(), 1e-4f);
        const float fill = clamp01(area / (3 * extent * extent));
        const float radius = std::min(kHaloMargin + kHaloSpread * extent, kLargestHalo);
        return {bounds.center, radius, color.withAlpha(kHaloStrength * glow * fill), bone};
    }
};

}  // namespace

std::vector<GlowSpot> findGlowSpots(const Mesh& mesh) {
    std::vector<Patch> patches;
    const std::vector<std::uint32_t>& indices = mesh.indices();
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const Vertex& a = mesh.vertices()[indices[first]];
        if (a.glow < kLeastGlow) continue;
        const Vec3 b = mesh.vertices()[indices[first + 1]].position;
        const Vec3 c = mesh.vertices()[indices[first + 2]].position;
        Patch triangle{
            {a.position, {}}, cross(b - a.position, c - a.position).length() / 2, a.color, clamp01(a.glow), a.bone};
        triangle.bounds.include(b);
        triangle.bounds.include(c);
        auto latest = patches | std::views::reverse | std::views::take(kPatchesTried);
        if (std::ranges::none_of(latest, [&](Patch& patch) { return patch.absorb(triangle); })) {
            patches.push_back(triangle);
        }
    }

    std::vector<GlowSpot> spots;
    for (const Patch& patch : patches) spots.push_back(patch.toSpot());
    constexpr float kFaintestHalo = 0.05f;
    std::erase_if(spots, [](const GlowSpot& spot) { return spot.color.a < kFaintestHalo; });
    return spots;
}

}  // namespace corvane
