/*
 * Gathers one frame's meshes and quads into flat lists whose items point by index at shared
 * surfaces, matrices and vertices. `begin` comes first, as it empties the lists and sets the
 * viewpoint from which distances, halos and shadows are worked out. `addPose` then makes a pose
 * current, and meshes and halos added after it use that pose until the next one. Halos and ground
 * shadows end up as ordinary quads.
 */
#include "engine/render/render_queue.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh.h"

namespace corvane {

namespace {

constexpr Surface kHaloSurface{.blend = Blend::Additive, .shape = SoftShape::Dot};
constexpr Surface kShadowSurface{.blend = Blend::Multiply, .order = kOpaqueOrder, .shape = SoftShape::Disc};

/// Lower things are floors, and wider things are landscape.
constexpr float kLowestCaster = 0.2f;
constexpr float kWidestCaster = 9;
/// A shadow has faded away when its caster is this far up.
constexpr float kShadowReach = 12;
constexpr float kShadowSpread = 1.2f;
// Added in squares to both diagonal terms of the ellipse, so even a caster without width gets a
// shadow at least this wide, and the division by `firstX` never meets zero.
constexpr float kShadowMargin = 0.12f;
/// The share of its true length that a shadow gets: a full-length smear would not read as a unit's own.
constexpr float kShadowLength = 0.6f;
/// Shadows are moved this far toward the eye, which lifts them clear of uneven ground without shifting them on screen.
constexpr float kShadowLift = 0.25f;

}  // namespace

// Orthographic sight lines are parallel, so there the direction is the same for every point and
// the eye's position plays no part.
Vec3 Viewpoint::towardEye(Vec3 point) const { return orthographic ? -forward : (position - point).normalized(); }

void RenderQueue::begin(const Viewpoint& viewpoint, const Options& options) {
    _viewpoint = viewpoint;
    _options = options;
    _surfaces.clear();
    _meshItems.clear();
    _quadItems.clear();
    _poses.clear();
    _latestPose = 0;
    _quadVertices.clear();
}

std::span<QuadVertex> RenderQueue::addQuads(const Surface& surface, int count, Vec3 center, int sortingOrder) {
    // With 8 vertices stored, a count of 3 records first vertex 8 and 12 vertices, and returns
    // those 12. The next call may reallocate the vector, which would leave an earlier span
    // dangling.
    if (count <= 0) return {};
    Surface flat = surface;
    flat.doubleSided = true;
    const auto first = static_cast<std::uint32_t>(_quadVertices.size());
    const auto vertexCount = static_cast<std::uint32_t>(4 * count);
    _quadItems.push_back({indexOf(flat), sortingOrder, first, vertexCount, distanceTo(center)});
    _quadVertices.resize(first + vertexCount);
    return std::span(_quadVertices).subspan(first);
}

void RenderQueue::addQuad(const Surface& surface, Vec3 center, Vec3 halfRight, Vec3 halfUp, const Color& color,
                          int sortingOrder) {
    const Pixel pixel = Pixel::from(color);
    const std::span<QuadVertex> corners = addQuads(surface, 1, center, sortingOrder);
    // The corners run lower left, upper left, upper right, lower right. The texture's v grows
    // downward, so the lower corners have v = 1.
    corners[0] = {center - halfRight - halfUp, {0, 1}, pixel};
    corners[1] = {center - halfRight + halfUp, {0, 0}, pixel};
    corners[2] = {center + halfRight + halfUp, {1, 0}, pixel};
    corners[3] = {center + halfRight - halfUp, {1, 1}, pixel};
}

std::span<Mat4> RenderQueue::addPose(int matrixCount) {
    _latestPose = static_cast<std::uint32_t>(_poses.size());
    _poses.resize(_poses.size() + matrixCount);
    return std::span(_poses).subspan(_latestPose);
}

void RenderQueue::addMesh(const Mesh& mesh, int subMesh, const Surface& surface, const Tint& tint, int sortingOrder,
                          bool standsOnShadow) {
    // `at` throws if no pose was added this frame. The item takes all matrices from the latest
    // pose to the end of the list, so a pose has to be filled and used before another is added.
    const Mat4& root = _poses.at(_latestPose);
    if (tint.color.a <= 0 || mesh.subMeshes().at(subMesh).indexCount == 0) return;
    _meshItems.push_back({.mesh = &mesh,
                          .subMesh = subMesh,
                          .surface = indexOf(surface),
                          .sortingOrder = sortingOrder,
                          .tint = tint,
                          .firstPose = _latestPose,
                          .poseCount = static_cast<std::uint32_t>(_poses.size()) - _latestPose,
                          .mirrored = dot(cross(root.column(0), root.column(1)), root.column(2)) < 0,
                          .standsOnShadow = standsOnShadow,
                          .distance = distanceTo(root.translation())});
}

void RenderQueue::addScenery(const Mesh& mesh, const Surface& surface, const GroundShadows* shadows) {
    // The pose count stays 0, which marks vertices that are already in world space; distance and
    // sorting order stay 0 too.
    _meshItems.push_back({.mesh = &mesh, .surface = indexOf(surface), .groundShadows = shadows});
}

void RenderQueue::addHalo(Vec3 center, float radius, const Color& color) {
    if (radius <= 0 || color.a <= 0) return;
    // In front of what glows, or that would cut its own halo in half.
    const Vec3 front = center + _viewpoint.towardEye(center) * (radius * 0.7f);
    addQuad(kHaloSurface, front, _viewpoint.right * radius, _viewpoint.up * radius, color);
}

void RenderQueue::addHalos(const Mesh& mesh, const Color& tint) {
    if (!_options.halos) return;
    for (const GlowSpot& spot : mesh.glowSpots()) {
        // A bone index past the end falls back to the last matrix, so a rigid mesh with a single
        // matrix can still have its spots placed.
        const Mat4& pose = _poses[std::min<std::size_t>(_latestPose + spot.bone, _poses.size() - 1)];
        // The smallest axis scale counts: with scales 1, 1 and 0.5, a spot of radius 2 gets a halo
        // of radius 1.
        const float scale = std::min({pose.column(0).length(), pose.column(1).length(), pose.column(2).length()});
        addHalo(pose.point(spot.center), spot.radius * scale, spot.color * tint);
    }
}

bool RenderQueue::addShadow(const Bounds& localBounds, const Mat4& toWorld) {
    if (!_options.shadows) return false;
    const Bounds box = localBounds.transformed(toWorld);
    const float top = box.max().y;
    const float bottom = std::max(box.min().y, 0.f);
    if (top < kLowestCaster || bottom > kShadowReach || std::max(box.extents.x, box.extents.z) > kWidestCaster) {
        return false;
    }

    // The shadow is the ellipse that the caster's three half-axes span once the light has laid them on the ground.
    const Vec3 light = _options.lightDirection;
    // Light (0.6, -0.8, 0) gives a slant of 0.45 along x, so a point 2 up lands 0.9 to the side.
    // The light must point down, or the division fails.
    const Vec2 slant = light.xz() * (kShadowLength / -light.y);
    const auto onGround = [&](Vec3 vector) { return vector.xz() + slant * vector.y; };
    float xx = 0, xz = 0, zz = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec2 half = onGround(toWorld.column(axis) * (localBounds.extents[axis] * kShadowSpread));
        xx += half.x * half.x;
        xz += half.x * half.y;
        zz += half.y * half.y;
    }
    // The sums form a symmetric 2x2 matrix, and its triangular root gives two half-axes that span
    // the same ellipse. Leaving out the margin, xx = 4, xz = 2, zz = 5 give first (2, 1) and
    // second (0, 2). The `max` keeps rounding from putting a negative number under the root.
    const float firstX = std::sqrt(xx + square(kShadowMargin));
    const Vec3 first{firstX, 0, xz / firstX};
    const Vec3 second{0, 0, std::sqrt(std::max(zz + square(kShadowMargin) - square(first.z), 0.f))};

    const Vec3 center = Vec3::fromXZ(onGround(box.center.withY((top + bottom) / 2)));
    // Fades with height above the ground, and also fades in for low casters: a bottom at 3 and a
    // top at 5 give 0.75, while a bottom at 0 and a top at 0.3 give 0.5.
    const float strength = (1 - bottom / kShadowReach) * clamp01((top - kLowestCaster) / kLowestCaster);
    addQuad(kShadowSurface, center + _viewpoint.towardEye(center) * kShadowLift, first, second,
            _options.shadowColor.withAlpha(strength));
    return true;
}

// A frame has few surfaces, and the latest are the likeliest to come again.
int RenderQueue::indexOf(const Surface& surface) {
    const auto known = std::find(_surfaces.rbegin(), _surfaces.rend(), surface);
    // Turns the reverse position into a forward index: a match at index 3 is 4 steps from `rend`,
    // less 1. Surfaces are only appended until `begin`, so indices already handed out stay valid.
    if (known != _surfaces.rend()) return static_cast<int>(_surfaces.rend() - known) - 1;
    _surfaces.push_back(surface);
    return static_cast<int>(_surfaces.size()) - 1;
}

// Depth along the view direction, not straight-line distance; it is negative behind the eye.
float RenderQueue::distanceTo(Vec3 point) const { return dot(point - _viewpoint.position, _viewpoint.forward); }

}  // namespace corvane
