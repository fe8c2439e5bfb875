/*
 * Checks how experience is shown in two places: a level bar spawned from inline scene text, and
 * the results screen taken from its prefab. Each test first sets the player's XP or the session's
 * amounts through the hub, then activates the object, because both displays take their values when
 * they appear. Frames or seconds then pass, and the texts, the fill amount or the computed total
 * are compared with what the hub held.
 */
#include <fmt/format.h>

#include <limits>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/xp/xp_level_progress_handler.h"
#include "shell/localization/localizer.h"
#include "state/session_data.h"
#include "support/catalogue_test.h"

namespace corvane {
namespace {

class XpBar : public CatalogueTest {
protected:
    // The path must name an object that has a Text, since both lookups are dereferenced without a
    // check.
    static std::string textOf(const std::string& path) { return SceneObject::findByName(path)->find<Text>()->text(); }
};

TEST_F(XpBar, AMenuLevelBarDrawsTheLevelOnceWhenItFirstShows) {
    // The 10 XP on top leave the level partly done. The assertion below insists on that, since an
    // image left at a fill of 0 would otherwise pass.
    hub().addXp(hub().GetExperienceToLevel(3, false) + 10);
    const float progress = hub().getPlayerLevelProgress();
    ASSERT_GT(progress, 0);
    // The bar is spawned inactive, so the setActive call below is its first showing.
    const Ref<SceneObject> bar = spawn(R"(
        name: Bar
        active: false
        XpBarUpdater: {levelNumber: ./Level, nextLevelText: ./Next, progressImage: ./Fill}
        children:
          - {name: Level, from: Prefabs/UI/Label}
          - {name: Next, from: Prefabs/UI/Label}
          - {name: Fill, Image: {}})");
    bar->setActive(true);
    runFrames();
    EXPECT_EQ(textOf("Bar/Level"), std::to_string(hub().getPlayerLevel()));
    EXPECT_EQ(textOf("Bar/Next"), "Level " + std::to_string(hub().getPlayerLevel() + 1));
    EXPECT_FLOAT_EQ(SceneObject::findByName("Bar/Fill")->find<Image>()->fillAmount(), progress);

    // The level is read before more XP is added. After the bar is hidden and shown again its text
    // must still be this older number; a bar that redrew on each showing would give the new level.
    const int level = hub().getPlayerLevel();
    hub().addXp(hub().GetExperienceToLevel(level + 2, false));
    bar->setActive(false);
    bar->setActive(true);
    runFrames();
    EXPECT_EQ(textOf("Bar/Level"), std::to_string(level));

    // The line with the next level is optional.
    spawn(
        "{name: Short, XpBarUpdater: {levelNumber: ./Level, progressImage: ./Fill}, children: "
        "[{name: Level, from: Prefabs/UI/Label}, {name: Fill, Image: {}}]}");
    runFrames();
    EXPECT_EQ(textOf("Short/Level"), std::to_string(hub().getPlayerLevel()));
}

// The results screen takes any factor that the remote configuration gives, however large; only one below 0, which
// would take earned XP away, gives way to 1.
TEST_F(XpBar, TheResultsScreenScalesTheMissionsXpByTheRemoteFactors) {
    struct Case {
        const char* enemies;
        const char* objectives;
        int total;
        bool refused = false;
    };
    // The total is enemies × 100 + objectives × (20 + 10). For 20 and 12.5 that is 2000 + 375.
    // With 3e9 the product is 3e11, beyond an int, so the total stops at the largest int instead
    // of wrapping. A factor of 0 is accepted: 0 + 2 × 30 = 60. Two negative factors both become 1,
    // and each reports one error.
    const Case cases[] = {
        {"1", "1", 100 + 30},
        {"20", "12.5", 2000 + 375},
        {"3e9", "0", std::numeric_limits<int>::max()},
        {"-2", "-0.5", 100 + 30, true},
        {"0", "2", 60},
    };
    for (const Case& test : cases) {
        relaunch();
        // Doubled braces are how fmt writes a single one. The factors travel as JSON strings,
        // which lets a row hold any spelling of a number, such as 3e9.
        applyRemote(
            fmt::format(R"({{"Gameplay": {{"XpMultiplierForEnemies": "{}", "XpMultiplierForObjectives": "{}"}}}})",
                        test.enemies, test.objectives));
        hub().sessionData().enemyXpAmount = 100;
        hub().sessionData().mandatoryObjectivesXpAmount = 20;
        hub().sessionData().optionalObjectivesXpAmount = 10;
        const Ref<SceneObject> screen = spawn("{Canvas: {}, children: [{from: Prefabs/Screens/Success}]}");
        screen->findChild("Success")->setActive(true);
        EXPECT_EQ(screen->findInChildren<XpLevelProgressHandler>()->GetTotalXp(), test.total)
            << test.enemies << " and " << test.objectives;
        EXPECT_EQ(takeErrors().size(), test.refused ? 2u : 0u) << test.enemies << " and " << test.objectives;
    }
}

// The gain's text is the count's alone: it is left as it stands until the count sets off.
TEST_F(XpBar, TheResultsScreenWritesTheGainOnlyAsItCountsIt) {
    addManager("SoundConfig");
    addManager("AudioManager");
    hub().sessionData().enemyXpAmount = 40;
    const Ref<SceneObject> screen = spawn("{Canvas: {}, children: [{from: Prefabs/Screens/Success}]}");
    const Ref<Text> gain = screen->findChild("Success/Loot/Xp/Amount")->find<Text>();
    // The dash is a marker set before the screen is shown. Still finding it after one second
    // proves that nothing has written to the text; after four seconds in all, the finished count
    // has replaced it.
    gain->setText("-");
    screen->findChild("Success")->setActive(true);
    runSeconds(1);
    EXPECT_EQ(gain->text(), "-");
    runSeconds(3);
    EXPECT_EQ(gain->text(), "+40");
}

}  // namespace
}  // namespace corvane
