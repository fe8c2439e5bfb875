#include "leaderboards/player_name_generator.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "support/engine_test.h"

namespace corvane {
namespace {

using PlayerNames = EngineTest;

TEST_F(PlayerNames, AreShortCapitalisedAndOfTwoOrThreeWords) {
    std::set<std::size_t> lengths;
    for (int draw = 0; draw < 300; ++draw) {
        const std::string name = PlayerNameGenerator::GenerateNewPlayerName();
        ASSERT_LE(name.size(), 12u) << name;
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
        for (const char letter : name.substr(1)) EXPECT_TRUE(std::islower(static_cast<unsigned char>(letter))) << name;
        lengths.insert(name.size());
    }
    // Two words of three letters at the least, three of four at the most.
    EXPECT_EQ(*lengths.begin(), 6u);
    EXPECT_EQ(*lengths.rbegin(), 12u);
}

}  // namespace
}  // namespace corvane
