/*
 * Builds a random player name out of a fixed list of short words.
 */
#include "leaderboards/player_name_generator.h"

#include <array>

#include "engine/core/random.h"
#include "engine/core/text.h"

namespace corvane {
namespace {

/// None has more than four letters.
constexpr std::array kWords{"ace", "ash",  "bolt", "dark", "dust", "echo", "fox",  "fury", "hawk", "ice", "ion",
                            "jet", "luna", "max",  "moon", "neo",  "nova", "orb",  "ray",  "red",  "rex", "rock",
                            "sky", "sol",  "star", "sun",  "vex",  "void", "warp", "wolf", "zap",  "zero"};

}  // namespace

std::string PlayerNameGenerator::GenerateNewPlayerName() {
    std::string name;
    // The upper bound is left out, so 2 or 3 words are drawn, and the same one may come twice.
    for (int words = Random::range(2, 4); words > 0; --words) name += Random::pick(kWords);
    // At least two words were joined, so there is a first letter to raise.
    return toUpper(name.substr(0, 1)) + name.substr(1);
}

}  // namespace corvane
