/*
 * Registers console commands, calls them with whole lines of text and checks the arguments
 * received, the log and the list of commands.
 */
#include "state/console_command_manager.h"

#include "support/engine_test.h"

namespace corvane {
namespace {

// Owns a command in these tests and keeps the arguments of its calls in order.
struct Cheats : Component {
    void note(const std::string& argument) { arguments.push_back(argument); }
    std::vector<std::string> arguments;
};

using ConsoleCommands = EngineTest;

TEST_F(ConsoleCommands, RunInAnyLetterCaseWithTheRestOfTheLine) {
    const auto cheats = spawnWith<Cheats>();
    // The name differs from the next one in letter case alone, so the second registration has to
    // replace this one, which fails if it runs.
    ConsoleCommandManager::RegisterConsoleCommand("addCoins", [] { ADD_FAILURE(); }, "Replaced");
    ConsoleCommandManager::RegisterConsoleCommand("ADDCOINS", {cheats, &Cheats::note}, "Adds coins");
    // The name ends at the first space, and further whitespace before the argument is dropped. In
    // "addcoins\t8" the tab belongs to the name, so no command matches.
    for (const char* line : {"addcoins   50 Now", "AddCoins  ", "addCoins", "addcoins \t\v\f\r\n7", "addcoins\t8", "",
                             "unknowncmd 1", "HELP"})
        ConsoleCommandManager::CallConsoleCommand(line);

    EXPECT_THAT(cheats->arguments, testing::ElementsAre("50 Now", "", "", "7"));
    EXPECT_TRUE(wasLogged("unknowncmd console command was not found"));
    EXPECT_TRUE(wasLogged("help - Lists all commands available to be called from console\naddcoins - Adds coins"));
}

TEST_F(ConsoleCommands, GoWithTheirOwner) {
    const auto cheats = spawnWith<Cheats>();
    ConsoleCommandManager::RegisterConsoleCommand("fly", {cheats, &Cheats::note});
    destroyNow(cheats->object());

    EXPECT_FALSE(ConsoleCommandManager::CallConsoleCommand("fly"));
    EXPECT_THAT(ConsoleCommandManager::ListCommands(), testing::Not(testing::HasSubstr("fly")));
}

}  // namespace
}  // namespace corvane
