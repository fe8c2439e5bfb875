/*
 * Holds the generated part of the campaign and the boss tables to their rules. Missions and
 * generators are turned into data or JSON text, so that what was drawn can be compared with the
 * lists it was drawn from, and a whole chapter with a later draw of itself. The chapter test goes
 * through examineChapter, which hands each mission to the objective and star checks and then looks
 * at the boss of the chapter. The other two tests load the tables under Config/BossFights and ask
 * whether they cover the action classes, and whether the possible bosses have their assets.
 */
#include <limits>
#include <set>

#include "campaign/model/chapter.h"
#include "enemies/boss/sequential_action.h"
#include "enemies/enemy_config.h"
#include "engine/core/random.h"
#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "level/mission/boss_fights_generator.h"
#include "level/mission/missions_generator.h"
#include "level/stars/star_condition_script.h"
#include "support/boss_test.h"

namespace corvane {
namespace {

// The helpers are static and keep nothing between calls; what they learn goes into the caller's
// set or comes back as text. A failed ASSERT in one of the void helpers leaves that helper alone,
// and the caller goes on with the next check.
class BossTables : public GameTest {
protected:
    static GalaxyCampaign& campaign() { return *hub().getCampaign(); }

    // Walks the tree of actions depth first. A sequence is noted under its own class before its
    // steps are, and a sequence within a sequence is followed in the same way, so a class counts
    // even where it is used only as a step.
    static void noteClasses(const AssetRef<BossAction>& action, std::set<std::string>& classes) {
        classes.insert(action->type().name);
        if (const auto sequence = action.as<SequentialAction>()) {
            for (const AssetRef<BossAction>& step : sequence->BossActionsSequence) noteClasses(step, classes);
        }
    }

    template <class Generator>
    static DataNode fieldsOf(const Generator& generator) {
        // Going through data lets the tests look a generator's fields up by name, as the checks
        // below do with at().
        return toData(generator);
    }

    /// Two or three different mandatory objectives, then at most one optional one, then the return to the pod. Only
    /// an earlier mandatory objective can hold up a later one, never all pairs of them at once; the return waits for
    /// every mandatory objective and nothing else.
    static void expectSoundObjectives(const Mission& mission, const DataNode& generator, bool isBoss) {
        const std::vector<Objective>& objectives = mission.Objectives;
        // This has to stop the helper: with no objectives `end` would be -1 and the lookups below
        // would read outside the vector.
        ASSERT_GE(objectives.size(), 2);
        const int end = static_cast<int>(objectives.size()) - 1;
        const auto templateName = [&](std::string_view field) {
            // Keeps what follows the last slash, since the field holds a path and the template
            // knows a bare name. Without a slash rfind gives npos, npos + 1 wraps to 0, and the
            // whole text is kept.
            return generator.at(field).asText().substr(generator.at(field).asText().rfind('/') + 1);
        };
        EXPECT_EQ(objectives[end].MainTemplate->name(), templateName("EndObjective"));
        EXPECT_FALSE(objectives[end].IsOptional);

        // The return is not optional either, so it is taken off the count. With three mandatory
        // objectives, one optional and the return, `end` is 4, the count is 4 and `mandatory` is
        // 3.
        const int mandatory = static_cast<int>(std::ranges::count(objectives, false, &Objective::IsOptional)) - 1;
        std::set<std::string> names;
        for (int i = 0; i < end; ++i) {
            // Comparing with the index checks the order as well as the number: an optional
            // objective ahead of a mandatory one fails at both places.
            EXPECT_EQ(objectives[i].IsOptional, i >= mandatory) << i;
            names.insert(objectives[i].MainTemplate->name());
        }
        EXPECT_EQ(std::ssize(names), end);
        if (isBoss) {
            EXPECT_EQ(end, 1);
            EXPECT_EQ(objectives[0].MainTemplate->name(), templateName("BossObjective"));
        } else {
            EXPECT_TRUE(mandatory == 2 || mandatory == 3) << mandatory;
            EXPECT_LE(end - mandatory, 1);
        }

        const std::vector<ObjectiveDependency>& links = mission.ObjectivesDependencies;
        ASSERT_GE(std::ssize(links), mandatory);
        // The list holds the links among the mandatory objectives first and then one link to the
        // return for each of them. Five links with three mandatory objectives thus leave two of
        // their own.
        const auto ownLinks = std::ssize(links) - mandatory;
        // Three objectives have 3 * 2 / 2 = 3 pairs, so at most two may be linked. Two objectives
        // have one pair, so none may be. The max keeps the bound at 1 for a boss fight, whose
        // single objective has no pairs.
        EXPECT_LT(ownLinks, std::max(1, mandatory * (mandatory - 1) / 2));
        std::set<std::pair<int, int>> pairs;
        for (int i = 0; i < ownLinks; ++i) {
            EXPECT_LT(links[i].ParentIndex, links[i].ChildIndex);
            EXPECT_LT(links[i].ChildIndex, mandatory);
            EXPECT_GE(links[i].ParentIndex, 0);
            pairs.emplace(links[i].ParentIndex, links[i].ChildIndex);
        }
        // A link given twice would collapse in the set and leave it smaller than the list.
        EXPECT_EQ(std::ssize(pairs), ownLinks);
        // The links to the return must come in the order of the objectives, with no gap.
        for (int i = 0; i < mandatory; ++i) EXPECT_EQ(links[ownLinks + i], (ObjectiveDependency{i, end}));
    }

    /// Each star is a candidate of its own slot that suits the kind of mission, and no kind comes twice.
    static void expectSoundStars(const Mission& mission, const DataNode& generator, bool isBoss) {
        const auto slots = fromData<std::vector<GeneratedStarConditionsHelper>>(generator.at("GeneratedConditions"));
        const std::vector<StarCondition>& stars = mission.starConditionsList;
        ASSERT_EQ(stars.size(), 3);
        std::set<std::string> kinds;
        for (std::size_t slot = 0; slot < stars.size(); ++slot) {
            kinds.insert(stars[slot].starConditionScript->remoteId);
            // The kind, the argument and the suitability must all match in one and the same
            // candidate; matches spread over several candidates do not count.
            EXPECT_TRUE(std::ranges::any_of(slots.at(slot).conditions, [&](const GeneratedStarConditions& candidate) {
                using enum GeneratedStarConditionsType;
                return candidate.conditionType == stars[slot].starConditionScript->remoteId &&
                       candidate.conditionArgs == stars[slot].starConditionParam &&
                       candidate.type != (isBoss ? NOT_FOR_BOSS : ONLY_FOR_BOSS);
            })) << slot;
        }
        EXPECT_EQ(kinds.size(), 3);
    }

    /// Checks a generated chapter, and gives all that was drawn for it.
    static std::string examineChapter(int chapter) {
        const std::vector<AssetRef<Mission>> missions = campaign().GetChapter(chapter)->Missions;
        const int firstPlanet = campaign().GetChapterFirstPlanetNumber(chapter);
        const DataNode generator = fieldsOf(*campaign().MissionsGenerator);
        // EXPECT is used throughout because this function returns a string, and a fatal assertion
        // needs a void function.
        EXPECT_EQ(missions.size(), 8);
        std::string drawn;
        for (std::size_t i = 0; i < missions.size(); ++i) {
            SCOPED_TRACE(firstPlanet + static_cast<int>(i));
            const Mission& mission = *missions[i];
            // The boss fight is the last mission of the chapter, which with eight missions is
            // planet firstPlanet + 7, the number used for its table below.
            const bool isBoss = i + 1 == missions.size();
            EXPECT_EQ(mission.IsBossFight(), isBoss);
            EXPECT_EQ(mission.PlanetType, campaign().GetPlanetType(firstPlanet + static_cast<int>(i)));
            expectSoundObjectives(mission, generator, isBoss);
            expectSoundStars(mission, generator, isBoss);
            drawn += toJson(toData(mission));
        }

        // One entry of each group, in the order of the groups, and an enemy of the boss planet's own kind.
        const AssetRef<BossFightConfig> boss = campaign().GetBossFightConfig(firstPlanet + 7);
        EXPECT_EQ(EnemyConfig::getSpecs(boss->EnemyType)->planet, missions.back()->PlanetType);
        const DataNode groups = fieldsOf(*campaign().BossFightsGenerator);
        EXPECT_EQ(boss->ActionContainers.size(), 3);
        // The size check above does not stop the function, so the min keeps `k` inside both the
        // containers and the three names.
        for (std::size_t k = 0; k < std::min<std::size_t>(boss->ActionContainers.size(), 3); ++k) {
            const std::string entry = toJson(toData(boss->ActionContainers[k]));
            const DataNode& group =
                groups.at(std::array{"BossActionsGoupA", "BossActionsGoupB", "BossActionsGoupC"}[k]);
            EXPECT_TRUE(std::ranges::any_of(group.items(), [&](const DataNode& item) { return toJson(item) == entry; }))
                << k;
        }
        return drawn + toJson(toData(*boss));
    }
};

TEST_F(BossTables, TheFirstTwoHundredGeneratedChaptersAreValidAndRepeatExactly) {
    // The chapter after the one that holds the last defined mission.
    const int first = campaign().GetMissionChapterNumber(campaign().GetTotalDefinedMissions()) + 1;
    std::vector<std::string> chapters;
    for (int i = 0; i < 200; ++i) chapters.push_back(examineChapter(first + i));
    // The set drops equal texts, so 200 survivors mean that no two chapters were drawn alike.
    EXPECT_EQ(std::set(chapters.begin(), chapters.end()).size(), 200);

    // The second pass goes backwards and reseeds the shared generator with another number before
    // each chapter, 1393 for the last and 0 for the first. A chapter that depended on the order of
    // the calls or on the state of Random would come out different here.
    for (int i = 199; i >= 0; --i) {
        Random::seed(7 * i);
        ASSERT_EQ(examineChapter(first + i), chapters[i]) << first + i;
    }
}

TEST_F(BossTables, EveryClassOfActionIsInSomeCampaignBosssTable) {
    // The guards of SpawnKamikazeAction perform this one.
    std::set<std::string> met{"KamikazeAction"};
    for (const AssetRef<BossFightConfig>& table : Resources::loadAll<BossFightConfig>("Config/BossFights")) {
        EXPECT_FALSE(table->ActionContainers.empty()) << table->name();
        for (const BossActionContainer& entry : table->ActionContainers) noteClasses(entry.BossAction, met);
    }
    for (const TypeInfo* type : Types::all()) {
        // Types that are not assets, or that have no way to be created, cannot be tried in the
        // next line.
        if (type->kind != TypeInfo::Kind::Asset || !type->create) continue;
        // An empty asset is made just to ask by a cast whether its class is a BossAction, so a
        // newly added action class fails here until some table uses it or it is listed in `met`.
        if (detail::makeAsset(*type, "").as<BossAction>()) EXPECT_TRUE(met.contains(type->name)) << type->name;
    }
}

// The planet popup shows the boss of a chapter, which a generated chapter draws from all the enemies of its planet.
TEST_F(BossTables, EveryPossibleBossHasItsRowItsBodyAndItsPortrait) {
    // Bosses named by the tables and enemies found on the four planets are merged, so one that is
    // in both is checked once.
    std::set<EnemyIds> bosses;
    for (const AssetRef<BossFightConfig>& table : Resources::loadAll<BossFightConfig>("Config/BossFights")) {
        bosses.insert(table->EnemyType);
    }
    for (const PlanetIds planet :
         {PlanetIds::PLANET_JUNGLE, PlanetIds::PLANET_ICE, PlanetIds::PLANET_DESERT, PlanetIds::PLANET_LAVA}) {
        for (const EnemyIds id : EnemyConfig::getEnemyIdsOnPlanet(planet, std::numeric_limits<int>::max())) {
            bosses.insert(id);
        }
    }

    const Ref<SceneObject> portraits = loadTemplate("Prefabs/Galaxy/HintPictures");
    for (const EnemyIds id : bosses) {
        SCOPED_TRACE(enumName(id));
        const EnemySpecs* row = EnemyConfig::getSpecs(id);
        // Both this and the check of the portrait must stop the test, because the pointers are
        // used right after them.
        ASSERT_TRUE(row);
        EXPECT_TRUE(loadTemplate(row->resourcePath));
        const Ref<SceneObject> portrait = portraits->findChild(enumName(id));
        ASSERT_TRUE(portrait);
        // The emblem of the planet's button is no likeness.
        EXPECT_FALSE(portrait->find<Image>());
    }
}

}  // namespace
}  // namespace corvane
