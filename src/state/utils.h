#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/date_time.h"
#include "engine/core/geometry.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class Canvas;
class Material;
class MixerGroup;
class SoundClip;
class SoundSource;
enum class HealthType : int;

/// A component that `Utils::Initialize` sets up, which works while its object is still inactive.
class IInitializable {
public:
    virtual void Init() = 0;

protected:
    virtual ~IInitializable() = default;
};

/// The game clock and the small helpers that the whole game shares.
class Utils {
public:
    static constexpr float FORCE_VERY_LOW = 200, FORCE_LOW = 500, FORCE_MEDIUM = 1000, FORCE_HIGH = 2000,
                           FORCE_VERY_HIGH = 5000;
    static constexpr int GROUP_SIZE_LARGE = 20, GROUP_SIZE_MEDIUM = 10, GROUP_SIZE_SMALL = 5, GROUP_SIZE_TINY = 2;
    static constexpr float STAGGER_DURATION = 0.2f;
    static constexpr int DAY_IN_SECONDS = kSecondsPerDay;

    // Clocks, all in seconds since 1970.

    /// The clock of every timer. It follows the backend and stands still while the connection is lost, so that changing
    /// the device's time gains nothing. Without a backend its first reading sets it, and it stands still.
    static std::int64_t getSystemTimestamp();
    /// The game clock, shifted so that its days turn at the player's midnight.
    static std::int64_t getPlayerTimestamp();
    /// What the device's wall clock shows, counted as if it were UTC.
    static std::int64_t getLocalTimestamp();
    static DateTime getDateTimeFromTimestamp(std::int64_t timestamp) { return DateTime::fromUnix(timestamp); }

    struct FirstReading {
        std::int64_t _kvelInitialTimestamp = -1;
        /// Real seconds since launch.
        std::int64_t _kvelInitialLocalTime = -1;
    };
    /// Takes the run's first reading, unless that has been done, and gives it.
    static FirstReading initializeSystemTime(bool useLocal);

    // Texts.

    /// "02:05"; hours are dropped.
    static std::string timeInSecondsToMS(std::int64_t time);
    /// "25:01:01", or "59:59" with `skipZeroHour`.
    static std::string timeInSecondsToHMS(std::int64_t time, bool skipZeroHour = false);
    /// "1:01:01:01". Below a day it is "01:01:01", unless four parts are asked for and zero days are not hidden.
    static std::string timeInSecondsToDHMS(std::int64_t time, int NumberOfSignificants = 3, bool HideZeroDays = false);
    static int secondsPartofHMS(std::int64_t time);
    /// "2:05", or "02:05" with `zeroesInFront`.
    static std::string formatTime(float timeSeconds, bool zeroesInFront);
    /// "1 234 567"; empty for a negative value.
    static std::string formatThousands(std::int64_t value);

    /// The comma-separated parts that are whole numbers.
    static std::vector<int> getArrayOfIntsFromString(std::string_view arrayOfInts);
    /// A number that orders versions such as "1.10.2".
    static std::int64_t VersionStringToLong(std::string_view version);
    static std::string PruneLineEnds(std::string_view text);
    static std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replace);

    // The game's own generator, which reseeding `Random` for a map leaves alone.

    /// With 0, the next draw seeds it from the game time.
    static void setRandomSeed(std::uint32_t seed);
    /// From 0 to below `range`; 0 for a range of 0.
    static int random(int range);
    static float random(float range);

    // Draws from `Random`.

    /// Both give an index with a chance in proportion to its weight, and 0 when nothing has any.
    static int WeightedRandom(const std::vector<int>& weights);
    static int PickRandomIndex(const std::vector<float>& frequenciesList);
    /// The average of `smoothing` draws that lie within the fraction `deviation` of `mean`.
    static float SmoothedRandomDeviation(float mean, float deviation, int smoothing);
    static void Shuffle(auto& list) { Random::shuffle(list); }
    static void Swap(auto& list, int index_a, int index_b) { std::swap(list.at(index_a), list.at(index_b)); }
    /// Both throw when there are no entries.
    static auto RandomEntry(const auto& list) { return Random::pick(list); }
    static auto randomFromArray(const auto& array) { return Random::pick(array); }

    // Geometry and numbers.

    /// `points` + 1 positions on the ground plane, clockwise from straight ahead; the last repeats the first.
    static std::vector<Vec3> getCirclePoints(Vec3 center, float radius, int points);
    static constexpr Vec3 v2To3(Vec2 v) { return Vec3::fromXZ(v); }
    static constexpr Vec2 v3To2(Vec3 v) { return v.xz(); }
    static bool Intersect(const Rect& a, const Rect& b);
    /// Maps `x` from a..b to c..d, without clamping.
    static float ScaleValue(float x, float a, float b, float c, float d);
    /// To the nearest multiple of `precision`.
    static float roundFloat(float value, float precision);
    /// Smoothing factors for one frame, which reach 1 at 30 frames a second.
    static float DeltaLerp();
    static float UnscaledDeltaLerp();
    static bool isWorldPointOnScreen(Vec3 point);
    static bool isInArray(const auto& value, const auto& array) { return contains(array, value); }
    static bool isHealthTypeInArray(HealthType type, std::span<const HealthType> types) {
        return isInArray(type, types);
    }
    static constexpr Color ChangeAlpha(Color c, float a) { return c.withAlpha(a); }

    // Scene objects. Those that go through descendants include the inactive ones.

    static void setTag(SceneObject& go, std::string_view tag);
    static void SetLayer(SceneObject& go, int layer);
    static Ref<Canvas> findParentCanvas(const SceneObject& obj);
    /// These three search depth first, and leave out `parent` itself.
    static Ref<SceneObject> findSceneObjectRecursively(Ref<SceneObject> parent, std::string_view name);
    static Ref<SceneObject> findSceneObjectWithTagRecursively(Ref<SceneObject> parent, std::string_view tag);
    template <class T>
    static Ref<T> getComponentInInactiveChildren(const SceneObject& parent);
    /// Of several equally near, the first.
    static Ref<SceneObject> FindClosestObjectWithTag(Vec3 position, std::string_view tag);
    template <class T>
    static Ref<T> getClosestFromArray(const std::vector<Ref<T>>& objects, Vec3 position);
    static void RemoveChildren(SceneObject& go);
    /// Does not look inside a match.
    static void HideChildrenByName(SceneObject& go, std::string_view name);
    static void SetUIMaterial(SceneObject& go, const AssetRef<Material>& material);
    static void SetUIMaterial(SceneObject& go, const AssetRef<Material>& material,
                              const AssetRef<Material>& textMaterial);
    static Ref<SoundSource> add2DAudioSource(SceneObject& obj, AssetRef<MixerGroup> group, AssetRef<SoundClip> clip,
                                             bool looped);
    /// Every `IInitializable` of the object, then the first of each direct child.
    static void Initialize(SceneObject& gameObject);
    static Routine SetActiveAfterDelay(Ref<SceneObject> obj, float delay, bool value);
    /// Widens the drag threshold on dense screens, where taps would count as drags.
    static void FixTapSwipeProblem();

    // The application and the platform.

    /// A dialog of the system. While one is showing, further ones are dropped with their actions.
    static void showNativePopup(std::string title, std::string message, std::string singleButtonText,
                                Callback<> singleButtonAction = {}, Callback<> dismissAction = {});
    static void showNativePopup(std::string title, std::string message, std::string firstButtonText,
                                std::string secondButtonText, Callback<> firstButtonAction,
                                Callback<> secondButtonAction, Callback<> dismissAction = {});
    static bool isNativePopupShowing();

    static void ForceQuit();
    /// Makes the store forget what it has delivered, so that it restores the player's purchases again.
    static void repeatAutoRestore();
    static constexpr int GetCurrentAppStore() { return 1; }
    static constexpr std::string_view GetCurrentStoreName() { return "google"; }
    static int GetSDKLevel();

    /// Tries each function until one gives true. One that throws is logged and counts as false.
    template <class State>
    static void SequencedTrials(State& state,
                                std::type_identity_t<std::vector<std::function<bool(State&)>>> trialFuncs);
    /// Does nothing: the log that a three-finger touch used to show is switched off.
    static void ThreeTouchLog(std::string_view) {}

private:
    static bool attempt(const std::function<bool()>& trial);

    template <class T, class PositionOf>
    static Ref<T> closest(const std::vector<Ref<T>>& candidates, Vec3 position, PositionOf positionOf);
};

template <class T>
Ref<T> Utils::getComponentInInactiveChildren(const SceneObject& parent) {
    for (const SceneObject* child : parent.childrenInPlace()) {
        if (const Ref<T> found = child->findInChildren<T>(Search::InactiveToo)) return found;
    }
    return {};
}

template <class T>
Ref<T> Utils::getClosestFromArray(const std::vector<Ref<T>>& objects, Vec3 position) {
    return closest(objects, position, [](const T& component) { return component.object().position(); });
}

template <class T, class PositionOf>
Ref<T> Utils::closest(const std::vector<Ref<T>>& candidates, Vec3 position, PositionOf positionOf) {
    Ref<T> nearest;
    float least = kInfinity;
    for (const Ref<T>& candidate : candidates) {
        const float squaredDistance = candidate ? (positionOf(*candidate) - position).lengthSquared() : kInfinity;
        if (squaredDistance >= least) continue;
        least = squaredDistance;
        nearest = candidate;
    }
    return nearest;
}

template <class State>
void Utils::SequencedTrials(State& state, std::type_identity_t<std::vector<std::function<bool(State&)>>> trialFuncs) {
    for (const auto& trial : trialFuncs) {
        if (attempt([&] { return trial(state); })) return;
    }
}

}  // namespace corvane
