/*
 * Exercises a config table through ExampleConfig: looking up its rows, and the object pools built
 * from them. A test spawns the table, opens pools with createPools or AddNewElementsToPool, takes
 * objects with getFromPool and finally clears the pools. The table and its pools are reached
 * through static calls, so a table has to be spawned before rows can be found, and pools opened
 * before objects can be taken.
 */
#include "engine/data/content.h"
#include "state/config/example_config.h"
#include "state/console_command_manager.h"
#include "state/resetable.h"
#include "support/engine_test.h"

namespace corvane {
namespace {

using enum ExampleIds;

// Counts its resets, so a test can see how often the pool has prepared an object for use.
struct ResetCounter : Component, IResetable {
    void reset() override { ++resets; }
    int resets = 0;
};

class ConfigTable : public EngineTest {
protected:
    // The rows stand in reverse order of their ids so that sorting has something to move, and the
    // row Empty has no resourcePath, hence no template. Types are registered first because the
    // spawned text names them.
    void addTable(bool preventPoolIncrease = false) {
        registerTypes<ExampleConfig, ResetCounter>();
        Content::addFile("Test/Shot.yaml", "components: {ResetCounter: {}}");
        spawn(fmt::format(R"({{ExampleConfig: {{preventPoolIncrease: {}, specs: [
            {{name: Shot, id: ID_SECOND, resourcePath: Test/Shot, poolSize: 2, exampleInt: 7}},
            {{name: Empty, id: ID_FIRST, poolSize: 1}}]}}}})",
                          preventPoolIncrease));
    }

    // The container must already exist, since the lookup result is used unchecked. Objects handed
    // out still count until they are given another parent.
    static int pooledCount() { return SceneObject::findByName("PoolContainer_ExampleIds")->childCount(); }
};

TEST_F(ConfigTable, FindsRowsByIdAndName) {
    EXPECT_FALSE(ExampleConfig::getSpecs(ID_FIRST));
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("No config added to the scene!")));

    addTable();
    EXPECT_EQ(ExampleConfig::getSpecs(ID_SECOND)->exampleInt, 7);
    EXPECT_EQ(ExampleConfig::getIndex(ID_NONE), -1);
    EXPECT_EQ(ExampleConfig::getIdByName("Empty"), ID_FIRST);
    EXPECT_EQ(ExampleConfig::getIdByName("Nobody"), ID_NONE);
    EXPECT_EQ(ExampleConfig::getIdByStringId("ID_SECOND"), ID_SECOND);
    ExampleConfig::getInstance()->sortSpecsArray();
    EXPECT_EQ(ExampleConfig::getIndex(ID_SECOND), 1);
}

TEST_F(ConfigTable, ReusesAnObjectThatWasSwitchedOffAndResetsItOnTheWayOut) {
    addTable();
    EXPECT_FALSE(ExampleConfig::getFromPool(ID_SECOND));
    ExampleConfig::createPools();
    const auto shot = ExampleConfig::getFromPool(ID_SECOND);
    const auto container = shot->parent();
    shot->setParent(SceneObject::create("Gun"));
    shot->setActive(false);

    // The second object of the pool is unused too, but the first inactive one is found again. It
    // is moved back under the container and stays off because of the false argument. Two handouts
    // make two resets.
    EXPECT_EQ(ExampleConfig::getFromPool(ID_SECOND, false), shot);
    EXPECT_FALSE(shot->isActive());
    EXPECT_EQ(shot->parent(), container);
    EXPECT_EQ(shot->find<ResetCounter>()->resets, 2);
}

TEST_F(ConfigTable, AnExhaustedPoolGrowsByFiveAndHandsOutAnActiveObject) {
    addTable();
    ExampleConfig::createPools();
    for (int i = 0; i < 2; ++i) ExampleConfig::getFromPool(ID_SECOND);

    // Both objects are in use, so the pool grows from 2 to 7. The new object comes out active even
    // though false was passed.
    EXPECT_TRUE(ExampleConfig::getFromPool(ID_SECOND, false)->isActive());
    EXPECT_TRUE(wasLogged("IMPORTANT! Increased ID_SECOND pool size to 7."));

    EXPECT_FALSE(ExampleConfig::getFromPool(ID_FIRST)) << "that row has no template";
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(ConfigTable, ARowWhoseTemplateIsNotThereHoldsNothingAndSaysSoOnlyWhenItHasToGrow) {
    registerTypes<ExampleConfig>();
    spawn("{ExampleConfig: {specs: [{name: Lost, id: ID_FIRST, resourcePath: Test/Nowhere, poolSize: 2}]}}");
    ExampleConfig::createPools();
    // Opening the pool passes over the absent template silently; the error comes when an object is
    // asked for.
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
    EXPECT_FALSE(ExampleConfig::getFromPool(ID_FIRST));
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("has no template at 'Test/Nowhere'")));
}

TEST_F(ConfigTable, ItsDeveloperCommandShowsNothing) {
    addTable();
    ExampleConfig::createPools();
    ExampleConfig::getFromPool(ID_SECOND);
    EXPECT_TRUE(ConsoleCommandManager::CallConsoleCommand("dicExampleIds"));
    EXPECT_FALSE(wasLogged("ID_SECOND"));
}

TEST_F(ConfigTable, AFixedPoolRunsDry) {
    addTable(true);
    ExampleConfig::createPools();
    for (const bool isLeft : {true, true, false})
        EXPECT_EQ(static_cast<bool>(ExampleConfig::getFromPool(ID_SECOND)), isLeft);
}

TEST_F(ConfigTable, PoolsAreAddedOnDemandAndClearedTogether) {
    addTable();
    const ExampleSpecs& row = *ExampleConfig::getSpecs(ID_SECOND);
    ExampleConfig::createPools({});
    EXPECT_FALSE(ExampleConfig::PoolExists(row));
    ExampleConfig::AddNewElementsToPool(row);
    EXPECT_EQ(pooledCount(), 2);
    // A copy is changed, so the table's own row keeps its poolSize of 2 and the later call still
    // adds two objects.
    ExampleSpecs none = row;
    none.poolSize = 0;
    ExampleConfig::AddNewElementsToPool(none);
    EXPECT_EQ(pooledCount(), 2);
    EXPECT_TRUE(wasLogged("IMPORTANT! Increased ID_SECOND pool size to 2.")) << "growing by none still says so";
    ExampleConfig::AddNewElementsToPool(row);
    EXPECT_EQ(pooledCount(), 4);

    ExampleConfig::clearPools();
    // Frames run before the count so that the cleared objects are gone. The container itself
    // remains, or pooledCount could not look it up.
    runFrames();
    EXPECT_EQ(pooledCount(), 0);
    ExampleConfig::clearPools();
    EXPECT_TRUE(wasLogged("Clearing pool that was already null, intentional?"));
}

TEST_F(ConfigTable, AFreshStartClearsOnlyThePoolsThatAreOpen) {
    addTable();
    ExampleConfig::createPools();
    ExampleConfig::clearOpenPools();
    runFrames();
    EXPECT_EQ(pooledCount(), 0);
    // No pool is open any more, and unlike clearPools this call logs nothing about it.
    ExampleConfig::clearOpenPools();
    EXPECT_FALSE(wasLogged("Clearing pool that was already null, intentional?"));
}

}  // namespace
}  // namespace corvane
