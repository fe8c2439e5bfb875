/*
 * Walks around a regular polygon side by side and places pooled bullets at even steps along each
 * one, leaving it to the caller to arm and move them.
 */
#include "enemies/boss/patterns/bullet_patterns_generator.h"

#include "combat/pooled_effects.h"
#include "enemies/boss/aiming.h"

namespace corvane {

std::vector<Ref<SceneObject>> BulletPatternsGenerator::GenerateRegularPolygonBulletsPattern(
    Vec3 position, float patternRadius, int patternSidesCount, int patternBulletsCount, float startingAngle,
    PoolIds projectileId) {
    const auto corner = [&](int index) {
        // The modulo brings the corner after the last back to the first, which closes the outline.
        // With 7 sides the step is 360 / 7 = 51 degrees, so the corners run from 0 to 306 and the
        // last side spans 54.
        const int degrees = index % patternSidesCount * (360 / patternSidesCount);
        return (position + bearing(static_cast<float>(degrees) + startingAngle) * patternRadius).withY(kBulletHeight);
    };
    // A count of 0 or less still gives one bullet per side, which is the corners alone.
    const int perSide = std::max(patternBulletsCount, 1);

    std::vector<Ref<SceneObject>> bullets;
    for (int side = 0; side < patternSidesCount; ++side) {
        for (int i = 0; i < perSide; ++i) {
            // The fraction stays below 1, so the end corner is left to the next side and gets no
            // second bullet. Three per side sit at 0, 1/3 and 2/3.
            const Vec3 place =
                lerp(corner(side), corner(side + 1), static_cast<float>(i) / static_cast<float>(perSide));
            // A place for which the pool gives nothing is skipped, so the result can be shorter
            // than sides times bullets.
            if (const Ref<SceneObject> bullet = placeFromPool(projectileId, place)) bullets.push_back(bullet);
        }
    }
    return bullets;
}

}  // namespace corvane
