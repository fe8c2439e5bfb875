/*
 * Runs the program in-process on small scripts written to a temporary folder, and judges it by its
 * exit code, its error output and the files it leaves. The fixture builds the command line,
 * captures the error output and keeps it for the test to inspect. Runs within one test share a
 * data folder, so a later run can see what an earlier one stored. Tests that need repeatable runs
 * fix the seed and, where it matters, the clock.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "app/launch.h"
#include "engine/data/data_folder.h"
#include "engine/data/json.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using testing::HasSubstr;

/// Runs the whole program, from its arguments to its exit code.
class Program : public testing::Test {
protected:
    // The shared arguments go in front of the test's own, so a test can give an option again, as
    // the one with "--size big" does.
    int run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"corvane", "--headless", "--size", "640x360", "--data-dir", file("data")});
        // These pointers refer to the strings in `arguments`, which therefore must not change from
        // here until the launch returns.
        std::vector<const char*> argv;
        for (const std::string& argument : arguments) argv.push_back(argument.c_str());
        testing::internal::CaptureStderr();
        const int exitCode = launch(parseCommandLine(static_cast<int>(argv.size()), argv.data()));
        // Replaced by every run, so a test has to check it before it runs the program again.
        complaint = testing::internal::GetCapturedStderr();
        return exitCode;
    }

    /// The steps begin on line 3.
    int playInYard(const std::string& steps, std::vector<std::string> arguments = {}) {
        folder.write("test.play", "content " + projectFolder() + "/tests/content\nfirst-scene Yard\n" + steps);
        arguments.insert(arguments.end(), {"--script", file("test.play")});
        return run(arguments);
    }

    std::string file(const std::string& name) const { return folder.path() / name; }

    // New for each test, so nothing that one test stores reaches another.
    TempFolder folder;
    std::string complaint;
};

TEST_F(Program, AScriptThatDoesNotParseNamesItsLineAndNeverStarts) {
    const std::pair<const char*, const char*> cases[] = {
        {"tapp Open", "did you mean 'tap'?"},
        {"wait soon", "expected seconds, found 'soon'"},
        {"wait 1 2", "expected the end of the line"},
        {"expect Ball is round", "expected a condition"},
        {"drag List 20", "expected pixels to the right"},
        {"clock +9223372036854775807", "expected seconds"},
        {"key hyper", "there is no key 'hyper'"},
        {"include test.play", "includes itself"},
        {"include missing.play", "cannot read the script"},
        {"include missing.play times 1.5", "expected a whole number of times"},
        {"ledger open 3", "expected start or print"},
    };
    for (const auto& [step, message] : cases) {
        EXPECT_EQ(playInYard("shot ran.png  # a comment\n" + std::string(step)), 1);
        EXPECT_THAT(complaint, testing::AllOf(HasSubstr("test.play:4: " + std::string(step)), HasSubstr(message)));
    }
    // The shot comes before the fault, so a picture here would mean that steps had run before the
    // whole script was parsed.
    EXPECT_EQ(folder.read("data/ran.png"), "");
}

TEST_F(Program, AFailingStepNamesItsLineSaysWhatWasFoundAndLeavesAPicture) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap Open\ntap Open", "takes the touch meant for"},
        {"wait 0\ntap Row12", "is off screen"},
        {"wait 0\nuntil visible Nobody within 0.1", "after 0.1 s, Nobody is not visible"},
        {"remember x Walker:scale.x\nexpect Walker:scale.x >= $x + 1", "Walker:scale.x is "},
        {"wait 0\nexpect Ball:RigidBody.mas == 1", "did you mean 'mass'?"},
        {"wait 0\nexpect Ball:RigidBody.mass != 5OO", "expected a number"},
        {"wait 0\nservice nobody fail-next", "nobody"},
        {"key-down space\nkey-down space", "the key Space is down already"},
        {"wait 0\nkey-up space", "the key Space is not down"},
    };
    for (const auto& [steps, message] : cases) {
        // A run that passes comes first and has to leave no failure picture, not even the one from
        // the previous case. The picture found further down then belongs to the failing run.
        EXPECT_EQ(playInYard(""), 0);
        EXPECT_EQ(folder.read("data/failure.png"), "");
        EXPECT_EQ(playInYard(steps), 1);
        EXPECT_THAT(complaint, testing::AllOf(HasSubstr("test.play:4: "), HasSubstr(message)));
        EXPECT_NE(folder.read("data/failure.png"), "");
    }
}

TEST_F(Program, ALoggedErrorOrAMissingTextFailsTheRunUnlessAllowed) {
    std::filesystem::create_directories(file("extra/Scenes"));
    folder.write("extra/Scenes/Marker.yaml", "objects: [{name: C, Canvas: {}, Text: {text: '#NOTFOUND#HELLO'}}]");
    // These lines follow the ones playInYard writes, and the later first-scene is the one that
    // counts.
    EXPECT_EQ(playInYard("content extra\nfirst-scene Marker"), 1);
    EXPECT_THAT(complaint, HasSubstr("C shows #NOTFOUND#HELLO"));

    folder.write("extra/Scenes/Loud.yaml", "objects: [{name: Paths, Pathfinder: {nodeSize: 4, pieceSize: 6}}]");
    EXPECT_EQ(playInYard("content extra\nfirst-scene Loud"), 1);
    EXPECT_THAT(complaint, HasSubstr("an error was logged: Invalid Pathfinder node size!"));
    // An allowance names a part of the message: "node size" covers "Invalid Pathfinder node
    // size!".
    EXPECT_EQ(playInYard("content extra\nfirst-scene Loud\nallow-error node size\nallow-error GameData"), 0)
        << complaint;
}

/// A scene whose Open puts up a cover that takes every tap and ignores the back key, with these children on it.
void writeCoverScene(const TempFolder& folder, const std::string& name, std::string_view coverChildren) {
    std::filesystem::create_directories(folder.path() / "extra/Scenes");
    // The children are spliced into a list in square brackets, so callers pass them in YAML's
    // inline form. The indentation inside the raw text is part of the scene and has to stay as it
    // is.
    folder.write("extra/Scenes/" + name + ".yaml", std::string(R"(objects:
  - name: Canvas
    Canvas: {}
    children:
      - name: Open
        from: Prefabs/Buttons/Secondary
        Button: {onClick: [{target: ../Cover, call: setActive, with: true}]}
      - {name: Cover, from: Prefabs/UI/Panel, rect: {anchor: fill}, active: false, children: [)") +
                                                       std::string(coverChildren) + "]}");
}

TEST_F(Program, AMonkeyThatFindsNoWayOutNamesTheSeedAndInputThatRepeatIt) {
    // Nothing is on the cover: no back key or button leads back.
    writeCoverScene(folder, "Trap", "");
    // Returns the part of the complaint that tells how to repeat the run, up to the end of its
    // line. If that part is absent the whole complaint comes back, so that a failed comparison
    // shows what was said instead.
    const auto complaintWith = [&](const std::string& seed) {
        EXPECT_EQ(playInYard("content extra\nfirst-scene Trap\nmonkey out Open\nmonkey 400", {"--seed", seed}), 1);
        const std::size_t at = complaint.find("at monkey input");
        return at == std::string::npos ? complaint : complaint.substr(at, complaint.find('\n', at) - at);
    };
    const std::string first = complaintWith("3");
    EXPECT_THAT(first, HasSubstr("of the run with --seed 3: "));
    // This reads the complaint of the latest run, so it stands before the seed is run a second
    // time.
    EXPECT_THAT(complaint, HasSubstr("no way out: after 30 back keys and taps on buttons, none of Open can be tapped"));
    EXPECT_EQ(complaintWith("3"), first);
}

TEST_F(Program, AScreenThatComesBackIsTriedAgainButADeadEndStaysOne) {
    // The cover's one button puts it up again.
    writeCoverScene(folder, "Loop",
                    "{name: Again, from: Prefabs/Buttons/Secondary, Button: {onClick: [{target: .., call: setActive, "
                    "with: true}]}}");
    // The button activates a cover that is active already, so tapping it makes no progress however
    // often it is tried.
    EXPECT_EQ(playInYard("content extra\nfirst-scene Loop\nmonkey out Open\ntap Open\nmonkey way-out"), 1);
    EXPECT_THAT(complaint, HasSubstr("none of Open can be tapped, and the last 30 changed nothing in the profile"));

    // Each level owed is paid on a showing of its own of the same panel, which ignores the back key until Continue.
    folder.write("levels.play", "include " + projectFolder() +
                                    "/tests/play/common/new-profile.play\n"
                                    "console addXp 42400\n"
                                    "wait 0.1\n"
                                    "console skiptut\n"
                                    "until tappable RewardPanel/TapToOpen within 30\n"
                                    "expect profile.levelRewardGiven == 3\n"
                                    "monkey out OptionsButton\n"
                                    "monkey way-out\n"
                                    "expect profile.levelRewardGiven == 7\n");
    // The rewards given go from 3 to 7 during a single way-out, so the same panel has to be
    // dismissed repeatedly. A search that gave up on a screen it had seen before would fail here.
    // The script opens its own profile, so it runs without the Yard lines.
    EXPECT_EQ(run({"--script", file("levels.play"), "--seed", "1", "--clock", "1800000000"}), 0) << complaint;
}

TEST_F(Program, WhatAScriptRemembersCanBeSummedAtTheNextLaunch) {
    EXPECT_EQ(playInYard("remember one Open:scale.x"), 0) << complaint;
    // This holds just for a scale of 1, since 1 + 1 - 1 is 1. The value comes from the previous
    // run through the shared data folder.
    EXPECT_EQ(playInYard("expect Open:scale.x == $one + $one - 1"), 0) << complaint;
    // Here the sum is 2 and the step has to fail. If the terms after the first were ignored, it
    // would pass.
    EXPECT_EQ(playInYard("expect Open:scale.x == $one + $one"), 1);
}

TEST_F(Program, AnIncludedScriptRunsAsOftenAsTold) {
    folder.write("part.play", "print Open:scale.x\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(playInYard("include part.play times 3"), 0) << complaint;
    const std::string printed = testing::internal::GetCapturedStdout();
    // Each print ends in one newline, so the count also shows that nothing else went to standard
    // output.
    EXPECT_EQ(std::ranges::count(printed, '\n'), 3) << printed;
}

TEST_F(Program, TextIsComparedAsThePlayerReadsIt) {
    std::filesystem::create_directories(file("extra/Scenes"));
    folder.write("extra/Scenes/Prize.yaml", "objects: [{name: C, Canvas: {}, Text: {text: 'Won <b>500</b> coins'}}]");
    // The raw text has a closing tag between "500" and "coins", so the step passes only if the
    // markup is dropped before comparing.
    EXPECT_EQ(playInYard("content extra\nfirst-scene Prize\nexpect text C contains 500 coins"), 0) << complaint;
}

TEST_F(Program, OneSeedGivesOneStateAndAnotherSeedAnother) {
    const auto hashWith = [&](const std::string& seed) {
        // The clock is fixed as well, so that the seed is the one input that differs between the
        // runs.
        EXPECT_EQ(playInYard("wait 3", {"--seed", seed, "--clock", "1800000000", "--stats", file("stats.json")}), 0)
            << complaint;
        return parseJson(folder.read("stats.json")).at("stateHash").asText();
    };
    const std::string first = hashWith("1");
    EXPECT_EQ(hashWith("1"), first);
    EXPECT_NE(hashWith("2"), first);
}

TEST_F(Program, TheBackendsRandomInstallIdLeavesNoMarkOnTheState) {
    const auto hashOfFreshInstall = [&] {
        // Removing the data makes the next run a fresh install with an id of its own. Seed and
        // clock stay the same, so a difference between the hashes would come from what the install
        // brings in.
        std::filesystem::remove_all(file("data"));
        EXPECT_EQ(run({"--script", projectFolder() + "/tests/play/backend.play", "--seed", "1", "--clock", "1800000000",
                       "--stats", file("stats.json")}),
                  0)
            << complaint;
        return parseJson(folder.read("stats.json")).at("stateHash").asText();
    };
    EXPECT_EQ(hashOfFreshInstall(), hashOfFreshInstall());
}

TEST_F(Program, ALedgerStopsTheRunOnceAPlanetIsLostMoreOftenThanAllowed) {
    folder.write("lose.play",
                 "ledger start 0\n"
                 "include " +
                     projectFolder() +
                     "/tests/play/common/new-profile.play\n"
                     "mission 1\n"
                     "until visible Player\n"
                     "console debugendgame false\n"
                     "until visible Retry within 30\n");
    // The ledger allows 0 retries, so the first loss is already one too many and the run ends with
    // 1.
    EXPECT_EQ(run({"--script", file("lose.play"), "--seed", "1", "--clock", "1800000000"}), 1);
    EXPECT_THAT(complaint, HasSubstr("planet 2 was lost 1 times, and 0 retries are allowed"));
    // The table row reads planet 2, one attempt, lost once; the totals follow on the next line.
    EXPECT_THAT(complaint, testing::ContainsRegex("\n +2 +1  lost +1\n0 planets won, 1 retries"));
}

TEST_F(Program, BadArgumentsAndFoldersGiveAMessageAndExitCodeOne) {
    EXPECT_EQ(run({"--size", "big"}), 1);
    EXPECT_THAT(complaint, HasSubstr("expected a size such as 1280x720"));
    EXPECT_EQ(run({"--content", file("nowhere")}), 1);
    EXPECT_THAT(complaint, HasSubstr("does not exist"));

    // Holds the data folder from within the test until its end, so the run below finds it in use
    // and has to name it.
    const DataFolder otherCopy(file("data"));
    EXPECT_EQ(playInYard(""), 1);
    EXPECT_THAT(complaint, HasSubstr(file("data")));
}

}  // namespace
}  // namespace corvane
