/*
 * Exercises the settings store through real files in a temporary folder: saving, relaunching, full
 * disks, read-only paths, damaged files and a second running copy. Tests change values through
 * settings(), then look at the outcome in three ways: by restarting the engine, by opening a copy
 * of the folder as after a crash, or by comparing raw file bytes. Guards such as FullDisk and
 * ReadOnlyPath impose a fault for the length of a scope, so where a scope ends decides which calls
 * run under the fault.
 */
#include "engine/data/settings.h"

#include <sqlite3.h>

#include "engine/data/data_folder.h"
#include "support/engine_test.h"
#include "support/storage_faults.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SettingsTest : public EngineTest {
protected:
    // The folder has to be set before the restart, since a running engine would otherwise not be
    // using the temporary folder.
    SettingsTest() {
        options.dataFolder = folder.path();
        restartEngine();
    }
    // This body runs before the member folder is destroyed, so the engine lets go of its files
    // before they are deleted.
    ~SettingsTest() override { stopEngine(); }

    /// The store's file and those that SQLite keeps beside it.
    std::vector<std::string> storeFiles() const {
        // Matching by prefix also catches SQLite's -wal, -shm and -journal files and any copies
        // set aside as damaged.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (const std::string name = entry.path().filename(); name.starts_with("settings.db"))
                names.push_back(name);
        }
        return names;
    }

    /// What a launch would find if the game crashed now.
    std::vector<std::string> storedValues() const {
        // Works on a copy so that opening it cannot merge logs or change anything in the live
        // folder. Changes not yet flushed are absent from the result, and a missing key reads as
        // an empty string.
        const TempFolder copy;
        std::filesystem::copy(folder.path(), copy.path());
        Settings stored;
        stored.open(copy.path() / "settings.db");
        return {stored.getText("profile"), stored.getText("old"), stored.getText("new")};
    }

    // Uses a connection of its own, so the running store is not told of the change.
    void runSql(const char* sql) const {
        sqlite3* database = nullptr;
        sqlite3_open((folder.path() / "settings.db").c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    TempFolder folder;
};

TEST_F(SettingsTest, ValuesOutliveARelaunch) {
    // The length is given because the text holds a zero byte, where a plain C string would end.
    // The quote and the SQL would break a statement built by pasting the key or value into it.
    const std::string awkward("'; DROP TABLE settings; \0\xFF", 26);
    settings().setText(awkward, awkward);
    settings().setText("empty", "");
    settings().setInt("count", -3);
    settings().setFloat("volume", 0.85f);
    settings().setInt("gone", 1);
    settings().flush();
    // Removed after the flush, so the key is gone after the relaunch only if stopping the engine
    // saves what is pending.
    settings().remove("gone");
    restartEngine();

    EXPECT_EQ(settings().getText(awkward), awkward);
    // A stored empty string is a value, so the fallback must not be used.
    EXPECT_EQ(settings().getText("empty", "missing"), "");
    EXPECT_EQ(settings().getInt("count"), -3);
    EXPECT_EQ(settings().getFloat("volume"), 0.85f);
    // A stored 0.85 does not pass for an integer, so the fallback 9 comes back.
    EXPECT_EQ(settings().getInt("volume", 9), 9);
    EXPECT_FALSE(settings().has("gone"));

    settings().removeAll();
    restartEngine();
    EXPECT_FALSE(settings().has("count"));
}

TEST_F(SettingsTest, ReadsAndUpdatesATableMadeByAnotherTool) {
    stopEngine();
    // This table has no column types and no unique key. An update that relied on a uniqueness
    // conflict would add a second row for "new" instead of replacing 1 with 2. The number 5 must
    // also be readable as text.
    runSql("DROP TABLE settings; CREATE TABLE settings(key, value); INSERT INTO settings VALUES('old', 5), ('new', 1)");
    restartEngine();
    settings().setInt("new", 2);
    settings().flush();
    EXPECT_THAT(storedValues(), ElementsAre("", "5", "2"));
}

TEST_F(SettingsTest, AFailureAtAnyWriteIsReportedAndKeepsThePreviousValues) {
    // Values of this size span several database pages, so one save takes many writes and gives the
    // loop below many places to fail.
    const std::string before(10000, 'a'), after(20000, 'b');
    int allowedWrites = 0;
    // Each round lets one more write through before the disk is full, until a flush succeeds. The
    // failure thus moves through every write of the save in turn.
    for (;; ++allowedWrites) {
        SCOPED_TRACE(allowedWrites);
        settings().removeAll();
        settings().setText("profile", before);
        settings().setText("old", "1");
        ASSERT_TRUE(settings().flush());

        settings().setText("profile", after);
        settings().remove("old");
        settings().setText("new", "2");
        // The guard lives as long as this if statement, so the checks and the retry below run with
        // the disk working again.
        if (const FullDisk disk(allowedWrites); settings().flush()) break;
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("disk is full")));
        // All three changes must be missing together: a half-applied save would show a mix of old
        // and new values.
        ASSERT_THAT(storedValues(), ElementsAre(before, "1", ""));

        // Nothing is set again here, so this passes only if the failed flush kept its changes
        // pending.
        ASSERT_TRUE(settings().flush());
        ASSERT_THAT(storedValues(), ElementsAre(after, "", "2"));
    }
    // Guards against a loop that ends at once because the simulated fault did not reach the
    // store's writes.
    EXPECT_GT(allowedWrites, 5);
    EXPECT_THAT(storedValues(), ElementsAre(after, "", "2"));
}

TEST_F(SettingsTest, AFullDiskIsReportedOnceUntilASaveWorksAgain) {
    settings().setText("profile", "kept");
    settings().flush();
    {
        const FullDisk disk(0);
        for (const std::string profile : {"lost", "lost again"}) {
            settings().setText("profile", profile);
            EXPECT_FALSE(settings().flush());
            EXPECT_EQ(settings().problem(), StorageProblem::diskFull);
        }
        // Two flushes failed but one error is expected; problem() is what keeps showing the state
        // in between.
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("disk is full")));
    }
    EXPECT_THAT(storedValues(), ElementsAre("kept", "", ""));
    EXPECT_TRUE(settings().flush());
    EXPECT_EQ(settings().problem(), StorageProblem::none);
    EXPECT_THAT(storedValues(), ElementsAre("lost again", "", ""));
}

TEST_F(SettingsTest, AReadOnlyDataFolderOrSettingsFileIsReadAndLeftAsItWas) {
    settings().setText("profile", "kept");
    stopEngine();
    const std::string before = folder.read("settings.db");
    // The whole folder, then only the file in a folder that can be written to.
    for (const char* locked : {"", "settings.db"}) {
        SCOPED_TRACE(*locked ? locked : "the folder");
        {
            // An empty name joins to the folder itself. The engine is also stopped inside this
            // scope, so that shutting down is tested against the lock too.
            const ReadOnlyPath readOnly(folder.path() / locked);
            // A privileged user can often write in spite of the permissions, and then the test
            // would prove nothing.
            if (!readOnly.holds()) GTEST_SKIP() << "this system lets the test write to a read-only file";
            restartEngine();
            EXPECT_EQ(settings().getText("profile"), "kept");
            EXPECT_EQ(settings().problem(), StorageProblem::readOnly);
            settings().setText("profile", "changed");
            EXPECT_FALSE(settings().flush());
            EXPECT_EQ(settings().problem(), StorageProblem::readOnly);
            stopEngine();
        }
        // Compared inside EXPECT_TRUE so that a failure does not print the whole binary file.
        EXPECT_TRUE(folder.read("settings.db") == before);
        EXPECT_THAT(storeFiles(), ElementsAre("settings.db")) << "nothing is left beside it that would stay read-only";
        restartEngine();
        EXPECT_EQ(settings().getText("profile"), "kept");
        EXPECT_EQ(settings().problem(), StorageProblem::none);
        stopEngine();
    }
}

TEST_F(SettingsTest, ASettingsFileThatCannotEvenBeReadStopsTheStartAndIsLeftAsItWas) {
    settings().setText("profile", "kept");
    stopEngine();
    const std::string before = folder.read("settings.db");
    {
        const UnreadableFile unreadable(folder.path() / "settings.db");
        // Begun empty, the game would look as if the progress were lost.
        Settings store;
        EXPECT_THROW(store.open(folder.path() / "settings.db"), StorageError);
    }
    EXPECT_TRUE(folder.read("settings.db") == before);
    restartEngine();
    EXPECT_EQ(settings().getText("profile"), "kept");
}

TEST_F(SettingsTest, AReadOnlyFolderThatACrashLeftKeepsTheLastSaves) {
    settings().setText("profile", "only in the log");
    settings().flush();
    // The copy is of the open files, as a crash leaves them.
    const TempFolder crashed;
    // The engine is still running, so no orderly close has folded the log into the main file. The
    // read-only open then has to find the value in the copied log, in a folder where it cannot
    // create files.
    std::filesystem::copy(folder.path(), crashed.path());
    const ReadOnlyPath readOnly(crashed.path());
    if (!readOnly.holds()) GTEST_SKIP() << "this system lets the test write to a read-only folder";
    Settings stored;
    stored.openReadOnly(crashed.path() / "settings.db");
    EXPECT_EQ(stored.getText("profile"), "only in the log");
}

TEST_F(SettingsTest, AFullDiskAtLaunchPlaysOnWhatTheFileHoldsUntilThereIsRoomAgain) {
    settings().setText("profile", "kept");
    settings().setText("old", "1");
    stopEngine();
    const std::string before = folder.read("settings.db");
    {
        const FullDisk disk(0);
        // A full disk does not prevent reading, so the start has to succeed with the stored values
        // and merely record the problem.
        ASSERT_NO_THROW(restartEngine());
        EXPECT_EQ(settings().getText("profile"), "kept");
        EXPECT_EQ(settings().problem(), StorageProblem::diskFull);
        settings().setText("profile", "changed");
        EXPECT_FALSE(settings().flush());
        EXPECT_THAT(takeErrors(), testing::IsEmpty()) << "the start has said so already";
        EXPECT_TRUE(folder.read("settings.db") == before);
        EXPECT_THAT(storedValues(), ElementsAre("kept", "1", ""));
        // Set after the failed flush, so the flush below has to write both the older pending
        // change and this one.
        settings().setText("new", "2");
    }
    EXPECT_TRUE(settings().flush());
    EXPECT_EQ(settings().problem(), StorageProblem::none);
    EXPECT_THAT(storedValues(), ElementsAre("changed", "1", "2"));
}

TEST_F(SettingsTest, AFullDiskAtTheFirstLaunchStartsEmptyAndSavesOnceThereIsRoom) {
    stopEngine();
    // Removes the folder as well as its contents, so the launch has to create it again.
    std::filesystem::remove_all(folder.path());
    {
        const FullDisk disk(0);
        ASSERT_NO_THROW(restartEngine());
        EXPECT_EQ(settings().problem(), StorageProblem::diskFull);
        settings().setText("profile", "first");
        EXPECT_FALSE(settings().flush());
    }
    EXPECT_TRUE(settings().flush());
    EXPECT_THAT(storedValues(), ElementsAre("first", "", ""));
}

TEST_F(SettingsTest, EachDamagedFileIsSetAsideUntouched) {
    // Makes the file large enough for the damage at offset 4096 below; replace would throw if that
    // lay past the end.
    settings().setText("profile", std::string(20000, 'a'));
    stopEngine();
    const std::string whole = folder.read("settings.db");
    // Gives the fifth case: a sound database whose settings table lacks the expected columns. The
    // array below reads it back after the first four are built from the bytes saved in whole.
    runSql("DROP TABLE settings; CREATE TABLE settings(other)");
    const std::string damaged[] = {"x", "not a database at all", whole.substr(0, whole.size() / 2),
                                   std::string(whole).replace(4096, 100, 100, '\xFF'), folder.read("settings.db")};

    for (const std::string& bytes : damaged) {
        stopEngine();
        folder.write("settings.db", bytes);
        restartEngine();
        EXPECT_FALSE(settings().has("profile"));
        settings().setText("profile", "fresh");
        EXPECT_TRUE(settings().flush());
    }
    // Names count from 1, so damaged[0] is in damaged-1 and damaged[4] in damaged-5. Equal bytes
    // show that a later copy did not overwrite an earlier one.
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        EXPECT_TRUE(folder.read(fmt::format("settings.db.damaged-{}", i + 1)) == damaged[i]) << i;
    }
    EXPECT_THAT(folder.read("corvane.log"), HasSubstr("settings.db.damaged-5"));
}

TEST_F(SettingsTest, AFolderOrPipeWhereTheFileOrItsLogBelongsIsSetAsideAlone) {
    settings().setText("profile", "kept");
    stopEngine();
    // The last member is the profile expected after the launch. Losing settings.db loses the
    // value, while losing a file beside it must not.
    const struct {
        const char* entry;
        NoFile kind;
        const char* stays;
    } cases[] = {
        {"settings.db", NoFile::folder, ""},
        {"settings.db", NoFile::pipe, ""},
        {"settings.db-wal", NoFile::pipe, "kept"},
        {"settings.db-shm", NoFile::folder, "kept"},
    };
    for (const auto& [entry, kind, stays] : cases) {
        SCOPED_TRACE(fmt::format("{} as {}", entry, kind == NoFile::pipe ? "a pipe" : "a folder"));
        // Clears the name for the entry placed next; remove does not fail when nothing is there.
        std::filesystem::remove(folder.path() / entry);
        placeNoFile(folder.path() / entry, kind);
        restartEngine();
        EXPECT_EQ(settings().getText("profile"), stays) << "only the file holds saves";
        EXPECT_EQ(settings().problem(), StorageProblem::none);
        // Puts the value back for the next case, which may expect to find it.
        settings().setText("profile", "kept");
        EXPECT_TRUE(settings().flush());
        const std::filesystem::path kept = folder.path() / fmt::format("{}.damaged-1", entry);
        EXPECT_EQ(std::filesystem::status(kept).type(),
                  kind == NoFile::pipe ? std::filesystem::file_type::fifo : std::filesystem::file_type::directory);
        EXPECT_THAT(folder.read("corvane.log"), HasSubstr(fmt::format("It is kept as {}", kept.string())));
        stopEngine();
        // Frees the name ending in damaged-1, which the second settings.db case expects to get
        // again.
        std::filesystem::remove_all(kept);
    }
    restartEngine();
    EXPECT_EQ(settings().getText("profile"), "kept");
}

TEST_F(SettingsTest, TheLogsBesideAFolderWhereTheFileBelongsGoAsideWithIt) {
    settings().setText("profile", "kept");
    stopEngine();
    // A log of the file that was there once, which the file started afresh must not replay.
    std::filesystem::copy_file(folder.path() / "settings.db", folder.path() / "settings.db-journal");
    std::filesystem::remove(folder.path() / "settings.db");
    placeNoFile(folder.path() / "settings.db", NoFile::folder);
    restartEngine();
    EXPECT_EQ(settings().getText("profile"), "");
    EXPECT_EQ(settings().problem(), StorageProblem::none);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "settings.db-journal.damaged-1"));
    settings().setText("profile", "new");
    EXPECT_TRUE(settings().flush());
    restartEngine();
    EXPECT_EQ(settings().getText("profile"), "new");
}

TEST_F(SettingsTest, AFolderWhereTheLockBelongsIsSetAsideAndTheGameStarts) {
    stopEngine();
    std::filesystem::remove(folder.path() / "lock");
    placeNoFile(folder.path() / "lock", NoFile::folder);
    EXPECT_NO_THROW(restartEngine());
    EXPECT_EQ(std::filesystem::status(folder.path() / "lock.damaged-1").type(), std::filesystem::file_type::directory);
    // Shows that the lock made in place of the folder really works: the engine holds it, so a
    // second claim must fail.
    EXPECT_THROW(const DataFolder second(folder.path()), StorageError) << "and it keeps out a second copy";
}

TEST_F(SettingsTest, APipeOrFolderThatCannotBeMovedIsNeverOpenedAndSavesNothing) {
    stopEngine();
    // Opening a pipe for reading normally waits for a writer, so a store that tried it could hang
    // here instead of failing.
    for (const NoFile kind : {NoFile::pipe, NoFile::folder}) {
        const TempFolder locked;
        placeNoFile(locked.path() / "settings.db", kind);
        // Locked after the entry is placed, as that needs a writable folder. Being declared later,
        // the guard is also destroyed before the TempFolder that has to be deleted.
        const ReadOnlyPath readOnly(locked.path());
        if (!readOnly.holds()) GTEST_SKIP() << "this system lets the test write to a read-only folder";
        Settings store;
        store.openReadOnly(locked.path() / "settings.db");
        EXPECT_EQ(store.problem(), StorageProblem::noFile);
        EXPECT_EQ(store.blockingEntry(), locked.path() / "settings.db");
        store.setText("profile", "new");
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(store.problem(), StorageProblem::noFile);
    }
}

TEST_F(SettingsTest, DamageDuringPlayLosesNothing) {
    settings().setText("old", "1");
    settings().flush();
    // Pulls the table away under the running store. "old" was already flushed, so the next flush
    // can restore it only by writing all values held in memory, not just the changed ones.
    runSql("DROP TABLE settings");
    settings().setText("new", "2");
    EXPECT_TRUE(settings().flush());
    EXPECT_THAT(storedValues(), ElementsAre("", "1", "2"));
}

TEST_F(SettingsTest, ASecondCopyIsRefusedAndTouchesNothing) {
    Log::info("first copy");
    stopEngine();
    {
        const DataFolder inUse(folder.path());
        EXPECT_THAT([&] { restartEngine(); }, ThrowsMessage<StorageError>(HasSubstr("Another copy")));
        // The earlier line survives only if the second copy is refused before it starts the log
        // afresh.
        EXPECT_THAT(folder.read("corvane.log"), HasSubstr("first copy"));
    }
    EXPECT_NO_THROW(restartEngine());
}

TEST_F(SettingsTest, AnUnusableDataFolderIsNamedInTheMessage) {
    folder.write("file", "");
    // The first path is a file and the second lies below that file, so neither can be made into a
    // folder.
    for (const std::string path : {folder.path() / "file", folder.path() / "file/below"}) {
        options.dataFolder = path;
        EXPECT_THAT([&] { restartEngine(); },
                    ThrowsMessage<StorageError>(HasSubstr("Cannot write to the data folder " + path)));
    }
}

}  // namespace
}  // namespace corvane
