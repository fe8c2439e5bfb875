/*
 * Builds missions and whole chapters out of a number by seeding the shared `Random` with it and
 * drawing from the designed pools. A mission is made in a fixed order: planet, objective counts,
 * objectives, dependencies, end objective, stars. Every draw moves the same random sequence on, so
 * adding, removing or swapping one changes the content behind the numbers. The star candidates
 * come from a table with one list per slot, which remote values may replace when the active scene
 * changes. Their kinds are looked up by id in a dictionary built on first use.
 */
#include "level/mission/missions_generator.h"

#include <algorithm>
#include <stdexcept>

#include "campaign/model/chapter.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "level/stars/star_condition_script.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/debug.h"

namespace corvane {
namespace {

constexpr std::string_view kRemoteResource = "GenerateStarConditions";
constexpr int kFewestMandatoryObjectives = 2;
constexpr int kMostMandatoryObjectives = 3;
constexpr int kMostOptionalObjectives = 1;
constexpr std::size_t kStarSlots = 3;

// Takes the pool by value because each draw removes an entry, and the caller's list must stay
// whole. A pool smaller than `count` gives all it has, so callers must not count on getting
// `count` items.
template <class T>
std::vector<T> drawWithoutRepeats(std::vector<T> pool, int count) {
    std::vector<T> drawn;
    while (std::ssize(drawn) < count && !pool.empty()) drawn.push_back(Random::take(pool));
    return drawn;
}

// Seeds even when the list is empty, because `beginMission` relies on that seed for its later
// draws. An empty list gives a value-initialised `T`, which is an empty reference for the asset
// lists.
template <class T>
T pickWithSeed(const std::vector<T>& items, int seed) {
    Random::seed(seed);
    return items.empty() ? T{} : Random::pick(items);
}

void addObjectives(Mission& mission, const std::vector<Ref<SceneObject>>& pool, int count, bool isOptional) {
    for (const Ref<SceneObject>& objective : drawWithoutRepeats(pool, count))
        mission.Objectives.push_back({objective, isOptional});
}

/// Only earlier objectives can be parents, so there are no cycles.
std::vector<ObjectiveDependency> drawDependencies(int objectives) {
    // Three objectives give the candidates {0,1}, {0,2} and {1,2}. The upper bound of the range is
    // exclusive, so zero to two of them are drawn, never all three. A single objective has no
    // candidates and gets no dependency.
    std::vector<ObjectiveDependency> candidates;
    for (int child = 1; child < objectives; ++child) {
        for (int parent = 0; parent < child; ++parent) candidates.push_back({parent, child});
    }
    return drawWithoutRepeats(candidates, Random::range(0, static_cast<int>(candidates.size())));
}

bool isBarred(const GeneratedStarConditions& candidate, bool isBoss) {
    using enum GeneratedStarConditionsType;
    return candidate.type == (isBoss ? NOT_FOR_BOSS : ONLY_FOR_BOSS);
}

/// What the scan for a stand-in takes: a candidate for any mission or for this kind of mission.
bool isMeantFor(const GeneratedStarConditions& candidate, bool isBoss) {
    using enum GeneratedStarConditionsType;
    return candidate.type == ALL || candidate.type == (isBoss ? ONLY_FOR_BOSS : NOT_FOR_BOSS);
}

}  // namespace

void GeneratedStarConditions::describe(Type<GeneratedStarConditions>& type) {
    DESCRIBE_FIELDS(type, conditionType, conditionArgs, type);
}

void GeneratedStarConditionsHelper::describe(Type<GeneratedStarConditionsHelper>& type) {
    DESCRIBE_FIELDS(type, conditions);
}

void MissionsGenerator::describe(Type<MissionsGenerator>& type) {
    DESCRIBE_FIELDS(type, PlanetTypes, MandatoryObjectives, OptionalObjectives, HintsIds, EndObjective, BossObjective,
                    RandomChapterBackgroundMaterials, RandomChapterBackgroundPalettes,
                    GeneratedChaptersStarsRequirement, StarConditionList, GeneratedConditions);
}

// A requirement below 1 stops the load here, and `UpdateVariables` ignores remote ones below 1, so
// the limit holds for both sources.
void MissionsGenerator::onLoad() {
    if (GeneratedChaptersStarsRequirement < 1)
        throw std::runtime_error("GeneratedChaptersStarsRequirement must be at least 1");
    Scenes::activeChanged().add(this, &MissionsGenerator::UpdateVariables);
}

void MissionsGenerator::UpdateVariables() {
    using Remote = RemoteConfigManager;
    // A missing value reads as 0, which fails the check below and keeps the designed requirement.
    const int stars = Remote::GetResourceAttribute(kRemoteResource, "GeneratedChaptersStarsRequirement", 0);
    if (stars >= 1) GeneratedChaptersStarsRequirement = stars;

    // Zero, also the result of a missing value, leaves the designed candidates alone. Otherwise
    // the whole table is replaced, so designed and remote candidates never mix.
    const int count = Remote::GetResourceAttribute(kRemoteResource, "Count", 0);
    // This is the highest slot index and not a number of slots: 2 makes three lists, and -1 makes
    // none. The conversion to `std::size_t` comes before the addition, so the largest int does not
    // overflow and -1 wraps round to 0.
    const int highestSlot = Remote::GetResourceAttribute(kRemoteResource, "MaxSlots", 0);
    // A table of fewer than no slots cannot be made, so such a number keeps the designed stars.
    if (count == 0 || highestSlot < -1) return;
    // Slots past the three stars are never read, so a huge number must not make a huge table.
    GeneratedConditions.assign(std::min(static_cast<std::size_t>(highestSlot) + 1, kStarSlots), {});
    // Entries past the highest one present are all empty, so a huge count reads no more than there is.
    const int entries = std::min(count, Remote::GetNumberedRecordEnd(kRemoteResource, "StarCondition_"));
    for (int i = 0; i < entries; ++i) {
        const auto parts =
            Remote::GetResourceAttributeArray<std::string>(kRemoteResource, "StarCondition_" + toText(i), {});
        // The parts are the slot, the kind's id, its argument and the number of the type. A gap in
        // the numbering gives no parts, so it is skipped here and later entries still count.
        if (parts.size() < 4) continue;
        // An unreadable slot becomes -1, so the range check below rejects it together with real
        // negative numbers. That check is against the table's present size, which may be less than
        // three.
        const int slot = parseInt(parts[0]).value_or(-1);
        const std::optional<int> use = parseInt(parts[3]);
        if (!use || slot < 0 || slot >= std::ssize(GeneratedConditions)) continue;
        // The id loses its spaces because it has to equal a `remoteId` in the lookup, while the
        // argument is passed on untouched.
        GeneratedConditions[slot].conditions.push_back(
            {replaceAll(parts[1], " ", ""), parts[2], static_cast<GeneratedStarConditionsType>(*use)});
    }
}

// Runs once: the optional tells "not built yet" from "built but empty". Kinds added to
// `StarConditionList` after the first lookup are therefore not found.
void MissionsGenerator::FillStarConditionDictionary() {
    if (StarConditionDict) return;
    StarConditionDict.emplace();
    for (const AssetRef<StarConditionScript>& kind : StarConditionList) {
        // A kind without an id stays out, so no lookup can reach it.
        if (!kind->remoteId.empty()) StarConditionDict->insert(kind->remoteId, kind);
    }
}

AssetRef<StarConditionScript> MissionsGenerator::GetConditionScript(std::string_view id) {
    FillStarConditionDictionary();
    const AssetRef<StarConditionScript> kind = StarConditionDict->valueOr(id);
    if (!kind) Debug::LogErrorFormat("Wrong inStarConditionString: '{0}'", id);
    return kind;
}

// Restarts the shared `Random` sequence, as the two background methods below do. Calling one of
// them halfway through generating a mission would change all the draws that follow.
PlanetIds MissionsGenerator::GetRandomPlanetType(int missionNumber) const {
    return pickWithSeed(PlanetTypes, missionNumber);
}

AssetRef<Material> MissionsGenerator::GetRandomChapterBackgroundMaterial(int chapterNumber) const {
    return pickWithSeed(RandomChapterBackgroundMaterials, chapterNumber);
}

AssetRef<Texture> MissionsGenerator::GetRandomChapterBackgroundPalette(int chapterNumber) const {
    return pickWithSeed(RandomChapterBackgroundPalettes, chapterNumber);
}

// Each mission reseeds with its own number, so its content depends on that number alone and not on
// the chapter. It comes out the same when it is generated by itself.
AssetRef<Chapter> MissionsGenerator::GenerateRandomChapter(int chapterNumber, int firstMissionNumber) {
    Random::seed(chapterNumber);
    const AssetRef<Chapter> chapter = makeAsset<Chapter>();
    // With a first mission of 41 the boss is 48, and the loop makes 41 to 47.
    const int bossNumber = firstMissionNumber + GeneratedChaptersMissionsCount - 1;
    for (int number = firstMissionNumber; number < bossNumber; ++number)
        chapter->Missions.push_back(GenerateRandomMission(number));
    chapter->Missions.push_back(GenerateBossMission(bossNumber));
    return chapter;
}

AssetRef<Mission> MissionsGenerator::GenerateRandomMission(int missionNumber) {
    const AssetRef<Mission> mission = beginMission(missionNumber);
    const int wanted = Random::range(kFewestMandatoryObjectives, kMostMandatoryObjectives + 1);
    const int optional = Random::range(0, kMostOptionalObjectives + 1);

    addObjectives(*mission, MandatoryObjectives, wanted, false);
    // Counted from the list and not taken from `wanted`, as a small pool may have given fewer. It
    // must be read before the optional objectives are added, so that indices below it are exactly
    // the mandatory ones.
    const int mandatory = static_cast<int>(mission->Objectives.size());
    addObjectives(*mission, OptionalObjectives, optional, true);
    // This assignment replaces the list, so it has to come before `addEndObjective` appends to it.
    // With three mandatory objectives and one optional, the indices are 0 to 2 and 3, and the end
    // objective becomes 4 and waits for 0, 1 and 2.
    mission->ObjectivesDependencies = drawDependencies(mandatory);
    addEndObjective(*mission, mandatory);
    addStarConditions(*mission, false);
    return mission;
}

AssetRef<Mission> MissionsGenerator::GenerateBossMission(int missionNumber) {
    const AssetRef<Mission> mission = beginMission(missionNumber);
    addObjectives(*mission, {BossObjective}, 1, false);
    addEndObjective(*mission, 1);
    addStarConditions(*mission, true);
    return mission;
}

// Must run before any other draw for the mission. A draw made earlier would depend on whatever
// used `Random` last.
AssetRef<Mission> MissionsGenerator::beginMission(int missionNumber) const {
    const AssetRef<Mission> mission = makeAsset<Mission>();
    // This also seeds the draws that follow.
    mission->PlanetType = GetRandomPlanetType(missionNumber);
    return mission;
}

// Optional objectives are not made parents, so the end objective does not wait for them.
void MissionsGenerator::addEndObjective(Mission& mission, int mandatoryCount) const {
    const int end = static_cast<int>(mission.Objectives.size());
    mission.Objectives.push_back({EndObjective});
    for (int parent = 0; parent < mandatoryCount; ++parent) mission.ObjectivesDependencies.push_back({parent, end});
}

// A slot without a usable condition adds nothing, so the list may be shorter than three and a
// position in it need not equal the slot. If slot 1 fails, slots 0 and 2 end up at positions 0 and
// 1.
void MissionsGenerator::addStarConditions(Mission& mission, bool isBoss) {
    for (std::size_t slot = 0; slot < kStarSlots; ++slot) {
        if (const std::optional<StarCondition> star = drawStarCondition(slot, isBoss)) {
            mission.starConditionsList.push_back(*star);
        } else {
            Debug::LogError("starCondition == null");
        }
    }
}

std::optional<StarCondition> MissionsGenerator::drawStarCondition(std::size_t slot, bool isBoss) {
    if (slot >= GeneratedConditions.size() || GeneratedConditions[slot].conditions.empty()) return std::nullopt;
    const std::vector<GeneratedStarConditions>& candidates = GeneratedConditions[slot].conditions;

    const std::size_t drawn = Random::range(0, static_cast<int>(candidates.size()));
    const GeneratedStarConditions* chosen = &candidates[drawn];
    if (isBarred(*chosen, isBoss)) {
        chosen = nullptr;
        // Walks round the list from the entry after the drawn one: with four candidates and a draw
        // of 2 it tries 3, 0 and 1. It uses no further random draw, so a barred candidate does not
        // shift the sequence for the next slots.
        for (std::size_t step = 1; step < candidates.size() && !chosen; ++step) {
            const GeneratedStarConditions& next = candidates[(drawn + step) % candidates.size()];
            if (isMeantFor(next, isBoss)) chosen = &next;
        }
    }
    if (!chosen) return std::nullopt;
    const AssetRef<StarConditionScript> kind = GetConditionScript(chosen->conditionType);
    if (!kind) return std::nullopt;
    return StarCondition{kind, chosen->conditionArgs};
}

}  // namespace corvane
