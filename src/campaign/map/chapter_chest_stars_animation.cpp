/*
 * Fans the star holders out around the chest and then runs one routine that pops the icons up,
 * lets them hover, dives them into the chest and shakes it. The routine ends by calling
 * StarsAddingAnimEnded, where the owner can add the stars to its count. With no new stars the
 * routine doesn't start and the callback doesn't come.
 */
#include "campaign/map/chapter_chest_stars_animation.h"

#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr float kFanStep = 35;
constexpr Vec3 kHoverPlace{0, 120, 0};
constexpr TweenTiming kAppear{.seconds = 0.4f, .ease = Ease::OutBack};
constexpr float kAppearStagger = 0.2f;
constexpr float kHoverSeconds = 1.5f;
constexpr TweenTiming kDive{.seconds = 0.5f, .ease = Ease::InOutBack};
constexpr float kDiveStagger = 0.07f;
// Shorter than the 0.5 s dive, so the chest reacts while the first star is still on its way.
constexpr float kSecondsToImpact = 0.3f;
constexpr Vec3 kImpactPunch{0.5f, 0.5f, 0.5f};
constexpr float kChestPunchSeconds = 0.7f;
constexpr float kCountPunchSeconds = 1.4f;
constexpr int kImpactParticles = 30;
constexpr float kSecondsAfterImpact = 0.2f;

}  // namespace

void ChapterChestStarsAnimation::describe(Type<ChapterChestStarsAnimation>& type) {
    DESCRIBE_FIELDS(type, StarsParents, StarsIcons, Chest3D, ChestParticles, StarsAmountText);
}

void ChapterChestStarsAnimation::onEnable() {
    const int slots = static_cast<int>(StarsParents.size());
    const int count = std::min(GameData::Instance()->LastMissionStarsObtained, slots);
    for (int i = 0; i < slots; ++i) {
        // Centres the fan: three stars turn to 35, 0 and -35 degrees, two to 17.5 and -17.5.
        StarsParents[i]->setLocalEulerAngles(
            {0, 0, kFanStep * (static_cast<float>(count - 1) / 2 - static_cast<float>(i))});
        StarsParents[i]->setActive(i < count);
        // Comes after the holder's turn, which would otherwise tilt the icon.
        StarsIcons[i]->setRotation({});
    }
    if (count > 0) start(flyStars(count));
}

Routine ChapterChestStarsAnimation::flyStars(int count) {
    for (int i = 0; i < count; ++i) {
        tween(StarsIcons[i]).stop();
        StarsIcons[i]->setLocalPosition(kHoverPlace);
        StarsIcons[i]->setLocalScale({});
        tween(StarsIcons[i]).scaleTo(initialStarScale).timing(kAppear).delay(kAppearStagger * static_cast<float>(i));
    }
    co_await seconds(kHoverSeconds);

    for (int i = 0; i < count; ++i) {
        tween(StarsIcons[i]).moveTo({}).local().timing(kDive).delay(kDiveStagger * static_cast<float>(i));
    }
    co_await seconds(kSecondsToImpact);

    tween(Chest3D).punchScale(kImpactPunch).seconds(kChestPunchSeconds);
    tween(StarsAmountText).punchScale(kImpactPunch).seconds(kCountPunchSeconds);
    ChestParticles->emit(kImpactParticles);
    co_await seconds(kSecondsAfterImpact);

    // Calls a copy, so the handler may replace StarsAddingAnimEnded while it runs.
    if (const Callback<> ended = StarsAddingAnimEnded) ended();
}

}  // namespace corvane
