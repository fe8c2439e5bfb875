#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/script/script.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"

namespace corvane {

class ScriptRun;

/// A player who does anything at all: taps on buttons and anywhere else, drags, and the back key, at random but the
/// same for the same seed. After every input it checks that no balance has gone below zero and that the game still
/// runs (the script's own checks catch logged errors), and now and then that the screen has a way out: that back keys
/// and taps on its buttons lead, within a few inputs, to a screen on which one of the ways out can be tapped.
///
/// One monkey plays a whole run, so that its luck goes on from one step to the next.
class Monkey : public Tracked {
public:
    /// Objects of which one can be tapped wherever the player is free to go on: the menu's bar, a mission's pause.
    void setWaysOut(std::vector<std::string> names) { waysOut = std::move(names); }
    /// Objects never to tap, such as the one that quits the game, which would end the run.
    void setAvoided(std::vector<std::string> names) { avoided = std::move(names); }
    /// Inputs between two searches for a way out. Each step also ends with one.
    void setSearchInterval(int inputs) { searchInterval = inputs; }
    /// Prints each input as it is made, to follow a run up to its failure.
    void traceInputs() { isTracing = true; }

    /// That many inputs, then a search for a way out. Throws, naming the seed and the input, at the first fault.
    void play(ScriptRun& run, int inputs);
    /// Only the search: leads from wherever the game is to one of the ways out.
    void findWayOut(ScriptRun& run);

private:
    /// Something that takes a tap: a control, or a thing in the world such as a slot of the base.
    struct Target {
        std::string path;
        Vec2 pixel;
    };

    struct Totals {
        long inputs = 0;
        long searches = 0;
        long searchInputs = 0;
        std::map<std::string, long> byScene;
    };

    /// Seeds the monkey at its first use.
    void prepare();
    void makeInput(ScriptRun& run);
    void tapTarget(ScriptRun& run, const Target& target);
    void tapAnywhere(ScriptRun& run);
    void drag(ScriptRun& run);
    void pressBack(ScriptRun& run);
    /// Lands, moves along the way and lifts, one frame for each point.
    void touchAlong(ScriptRun& run, const std::vector<Vec2>& way);
    void afterInput() const;
    void searchWayOut(ScriptRun& run);

    bool isWayOutOpen() const;
    /// The usable controls whose centre a finger can reach, then the things in the world that take taps and lie on
    /// screen outside the UI.
    std::vector<Target> reachableTargets() const;
    bool isAvoidedAt(Vec2 pixel) const;
    Vec2 anywhere();
    /// The scene and the paths of what can be tapped.
    std::string screenSignature() const;
    void describeMoment(ScriptRun& run, const std::string& what);
    [[noreturn]] void failWith(const std::string& reason) const;
    void printTotals(int inputs) const;

    std::vector<std::string> waysOut;
    std::vector<std::string> avoided;
    int searchInterval = 200;
    RandomGenerator random;
    std::uint64_t seed = 0;
    bool isSeeded = false;
    bool isTracing = false;
    long inputNumber = 0;
    std::string moment;
    Totals totals;
};

/// Reads "monkey INPUTS", "monkey way-out", "monkey out OBJECT...", "monkey avoid OBJECT...",
/// "monkey search-every INPUTS" or "monkey trace".
ScriptAction readMonkey(Words& words);

}  // namespace corvane
