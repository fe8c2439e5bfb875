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
#include "support/boss_test.h"

namespace corvane {
namespace {

class BossTables : public GameTest {
protected:
    static GalaxyCampaign& campaign() { return *hub().getCampaign(); }

    static void noteClasses(const AssetRef<BossAction>& action, std::set<std::string>& classes) {
        classes.insert(action->type().name);
        if (const auto sequence = action.as<SequentialAction>()) {
            for (const AssetRef<BossAction>& step : sequence->BossActionsSequence) noteClasses(step, classes);
        }
    }

    /// Checks a generated chapter, and gives all that was drawn for it.
    static std::string examineChapter(int chapter) {
        const std::vector<AssetRef<Mission>> missions = campaign().GetChapter(chapter)->Missions;
        const int bossPlanet = campaign().GetChapterFirstPlanetNumber(chapter) + 7;
        EXPECT_EQ(missions.size(), 8);
        std::string drawn;
        for (const AssetRef<Mission>& mission : missions) {
            EXPECT_EQ(mission->IsBossFight(), mission == missions.back());
            EXPECT_EQ(mission->starConditionsList.size(), 3);
            for (const Objective& objective : mission->Objectives) EXPECT_TRUE(objective.MainTemplate);
            drawn += toJson(toData(*mission));
        }

        const AssetRef<BossFightConfig> boss = campaign().GetBossFightConfig(bossPlanet);
        EXPECT_EQ(EnemyConfig::getSpecs(boss->EnemyType)->planet, missions.back()->PlanetType);
        EXPECT_EQ(boss->ActionContainers.size(), 3);
        return drawn + toJson(toData(*boss));
    }
};

TEST_F(BossTables, TheFirstTwoHundredGeneratedChaptersAreValidAndRepeatExactly) {
    const int first = campaign().GetMissionChapterNumber(campaign().GetTotalDefinedMissions()) + 1;
    std::vector<std::string> chapters;
    for (int i = 0; i < 200; ++i) chapters.push_back(examineChapter(first + i));
    EXPECT_EQ(std::set(chapters.begin(), chapters.end()).size(), 200);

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
        if (type->kind != TypeInfo::Kind::Asset || !type->create) continue;
        if (detail::makeAsset(*type, "").as<BossAction>()) EXPECT_TRUE(met.contains(type->name)) << type->name;
    }
}

// The planet popup shows the boss of a chapter, which a generated chapter draws from all the enemies of its planet.
TEST_F(BossTables, EveryPossibleBossHasItsRowItsBodyAndItsPortrait) {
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
