/*
 * Checks the ways by which a developer command or the log console can be reached from outside: a
 * console variable, deep links, a four-finger touch and keys. Two tests relaunch the game as a
 * development build and expect these ways to work; the last keeps the default build and expects
 * that nothing gets through. Touches are fed as raw input and take effect in the frames run
 * afterwards.
 */
#include "devtools/console/console_bridges.h"

#include "devtools/console/console_variable.h"
#include "devtools/console/keyboard_input.h"
#include "devtools/console/log_console.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "shell/deep_links/deeplink.h"
#include "state/console_command_manager.h"
#include "support/game_test.h"
#include "support/menu_link_runner.h"

namespace corvane {
namespace {

class ConsoleBridges : public GameTest {
protected:
    // The option is set before the relaunch so that the game starts up with it. A test that needs
    // the development tools must call this first.
    void relaunchAsDevelopmentBuild() {
        options.development = true;
        relaunch();
    }

    // Feeds all the fingers before running a frame, so they land together. Finger 2, for example,
    // lies at x = 200.
    void touchDown(std::initializer_list<int> fingers) {
        for (const int finger : fingers) InputFeed::fingerDown(finger, {100.0f * static_cast<float>(finger), 300});
        runFrames();
    }

    void liftAll(std::initializer_list<int> fingers) {
        for (const int finger : fingers) InputFeed::fingerUp(finger, {100.0f * static_cast<float>(finger), 300});
        runFrames(2);
    }
};

TEST_F(ConsoleBridges, EachNewValueOfTheCommandVariableRunsOnce) {
    relaunchAsDevelopmentBuild();
    const int coins = hub().getCoins();
    ConsoleVariable& line = Variables::ConsoleCommand();
    // Setting the same value again runs nothing, and the empty value in between makes the last one
    // count as new. Of the four values two run, which gives 10 coins.
    for (const char* value : {"addCoins 5", "addCoins 5", "", "addCoins 5"}) line.setValue(value);
    EXPECT_EQ(hub().getCoins(), coins + 10);
}

TEST_F(ConsoleBridges, FourFingersThatLandTogetherOpenTheLogConsole) {
    relaunchAsDevelopmentBuild();
    ASSERT_TRUE(LogConsole::Instance());
    touchDown({1, 2, 3});
    EXPECT_FALSE(LogConsole::isShown());
    touchDown({4});
    EXPECT_FALSE(LogConsole::isShown()) << "three of them were down already";
    liftAll({1, 2, 3, 4});

    // With all fingers lifted first, the four now land in the same frame, unlike the fourth one
    // that joined the other three.
    touchDown({1, 2, 3, 4});
    EXPECT_TRUE(LogConsole::isShown());
    liftAll({1, 2, 3, 4});
    ConsoleCommandManager::CallConsoleCommand("disableConsole");
    EXPECT_FALSE(LogConsole::isShown());
}

/// Every developer command is replaced by one that notes each call, so that no way in can go unseen.
TEST_F(ConsoleBridges, WithoutADevelopmentBuildNoWayInReachesACommand) {
    struct Probe : Component {
        void note(const std::string& argument) { calls.push_back(argument); }
        std::vector<std::string> calls;
    };
    const Ref<Probe> probe = spawnWith<Probe>();
    std::vector<std::string> names;
    // The listing is split into its own vector before the loop starts, so replacing commands
    // inside it cannot disturb the walk.
    for (const std::string& line : split(ConsoleCommandManager::ListCommands(), '\n')) {
        names.push_back(line.substr(0, line.find(' ')));
        ConsoleCommandManager::RegisterConsoleCommand(names.back(), {probe, &Probe::note});
    }
    ASSERT_GT(names.size(), 87u);
    EXPECT_FALSE(LogConsole::Instance()) << "the log console is taken away";
    // The link runner, the deep links and the keyboard handler are set up so that those ways in
    // exist; without them an empty list of calls would prove little.
    addMenuLinkRunner();
    const Ref<Deeplink> links = Deeplink::Instance();
    spawn("{name: Keys, KeyboardInput: {}}");

    for (const std::string& name : names) {
        // The names differ, so each value is new to the variable and is not skipped as a repeat.
        Variables::ConsoleCommand().setValue(name + " 1");
        links->execute(name + " 1", false);
        runFrames();
    }
    touchDown({1, 2, 3, 4});
    liftAll({1, 2, 3, 4});
    for (const Key key : {Key::A, Key::S, Key::D}) {
        InputFeed::keyDown(key);
        InputFeed::keyUp(key);
    }
    runFrames(2);
    EXPECT_THAT(probe->calls, testing::IsEmpty());
    EXPECT_FALSE(LogConsole::isShown());
}

}  // namespace
}  // namespace corvane
