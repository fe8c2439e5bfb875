/*
 * Checks that a save which cannot be written is told to the player in a popup, once for each run
 * of failures, and that the last good save stays on disk. The tests go into the menu, earn coins
 * for a good save and note the stored profile. Then a guard object makes writing fail until its
 * scope ends, either through a full disk or a read-only path. Afterwards they compare the popup,
 * the coins in memory and the stored profile.
 */
#include "engine/data/settings.h"
#include "shell/start_up_test.h"
#include "state/hub/game_data_currencies.h"
#include "support/storage_faults.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SaveFailures : public StartUpTest {
protected:
    /// The notice's popup while it is open, or none.
    static PopupHandler* openNotice() {
        const Ref<SceneObject> popup = SceneObject::findByName("SaveFailurePopup");
        return popup ? popup->find<PopupHandler>().get() : nullptr;
    }

    // Tests look for the notice right after this call, so the two frames run here are all the time
    // it gets to open.
    void earn(int coins) {
        hub().addCoins(coins, "Test");
        hub().savePlayerData();
        runFrames(2);
    }

    /// What a launch would find now.
    std::string storedProfile() const {
        // The engine may still be running with its own settings file, so a copy is opened. The
        // settings object is declared after this folder and therefore destroyed before it.
        const TempFolder copy;
        std::filesystem::copy(folder.path(), copy.path());
        Settings stored;
        stored.open(copy.path() / "settings.db");
        return stored.getText(GameData::profileKey);
    }
};

TEST_F(SaveFailures, AFullDiskIsToldOnceForEachRunOfFailuresAndTheLastSaveStays) {
    launchIntoMenu();
    earn(100);
    const std::string saved = storedProfile();
    {
        const FullDisk disk(0);
        earn(100);
        ASSERT_TRUE(openNotice());
        EXPECT_THAT(openNotice()->PopupText->text(), HasSubstr("The disk is full"));
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("disk is full")));
        openNotice()->OkButton->click();
        runFrames();
        EXPECT_FALSE(openNotice());

        // This failure belongs to the same run as the one above, so it must stay silent although
        // the player has closed the notice.
        earn(100);
        EXPECT_FALSE(openNotice());
    }
    EXPECT_TRUE(storedProfile() == saved);
    // A save that succeeds ends the run of failures, which is why the next full disk is told
    // again.
    earn(100);
    EXPECT_FALSE(storedProfile() == saved);
    {
        const FullDisk disk(0);
        earn(100);
        EXPECT_TRUE(openNotice());
        takeErrors();
    }
}

TEST_F(SaveFailures, AReadOnlyDataFolderOrSettingsFileIsToldAtLaunchAndKeepsTheLastSave) {
    launchIntoMenu();
    earn(100);
    const int coins = hub().getCoins();
    const std::string saved = storedProfile();
    stopEngine();
    // The whole folder, then only the settings file.
    for (const char* locked : {"", "settings.db"}) {
        SCOPED_TRACE(*locked ? locked : "the folder");
        const ReadOnlyPath readOnly(folder.path() / locked);
        // An account such as root can write in spite of the permissions, and then there would be
        // no failure to test.
        if (!readOnly.holds()) GTEST_SKIP() << "this system lets the test write to a read-only file";

        launch();
        ASSERT_TRUE(runUntil([] { return openNotice() != nullptr; }, 1));
        // Appending an empty name to a path adds a separator at its end, which would not match the
        // text, so the folder is taken as it is.
        const std::string path = *locked ? (folder.path() / locked).string() : folder.path().string();
        EXPECT_THAT(openNotice()->PopupText->text(), HasSubstr(path + " is read-only"));
        EXPECT_EQ(hub().getCoins(), coins);
        openNotice()->OkButton->click();
        EXPECT_TRUE(reaches("MainMenu"));
        // The notice at launch already began this run of failures, so a failed save in the menu
        // adds no second one.
        earn(100);
        EXPECT_FALSE(openNotice());
        stopEngine();
        EXPECT_TRUE(storedProfile() == saved);
    }
}

TEST_F(SaveFailures, AFullDiskAtLaunchIsToldOnScreenAndThePlayGoesOnWithTheLastSave) {
    launchIntoMenu();
    earn(100);
    const int coins = hub().getCoins();
    const std::string saved = storedProfile();
    stopEngine();
    {
        const FullDisk disk(0);
        launch();
        ASSERT_TRUE(runUntil([] { return openNotice() != nullptr; }, 1));
        EXPECT_THAT(openNotice()->PopupText->text(), HasSubstr("The disk is full"));
        EXPECT_EQ(hub().getCoins(), coins);
        openNotice()->OkButton->click();
        EXPECT_TRUE(reaches("MainMenu"));
        earn(100);
        EXPECT_FALSE(openNotice());
        EXPECT_TRUE(storedProfile() == saved);
    }
    earn(100);
    stopEngine();
    launch();
    // The first 100 were earned on the full disk and lived only in memory; the save after the
    // second 100 wrote both, hence 200 more.
    EXPECT_EQ(hub().getCoins(), coins + 200) << "once there is room, the next save keeps what was earned meanwhile";
}

}  // namespace
}  // namespace corvane
