/*
 * Checks the random generator against fixed numbers, for even spread, and at the limits of its
 * ranges, using set seeds so that a failure repeats.
 */
#include "engine/core/random.h"

#include <gmock/gmock.h>

#include <set>

namespace corvane {
namespace {

// Generated levels depend on this sequence: changing it changes every map.
TEST(Random, GivesTheSameSequenceOnEveryMachine) {
    RandomGenerator random(0);
    EXPECT_EQ(random.next(), 0xE220A8397B1DCDAF);
    EXPECT_EQ(random.range(0, 16), 0x6E789E6AA1B965F4 % 16);
}

TEST(Random, FirstDrawsOfNeighbouringSeedsAreSpreadEvenly) {
    std::array<int, 4> counts{};
    // One draw from each of 1000 seeds should put about 250 in each of four buckets; seeds that
    // are close together must not give similar first draws.
    for (int seed = 0; seed < 1000; ++seed) ++counts.at(RandomGenerator(seed).range(0, 4));
    EXPECT_THAT(counts, testing::Each(testing::AllOf(testing::Gt(200), testing::Lt(300))));
}

TEST(Random, TakingDrawsEachItemOnceAndKeepsTheOrderOfTheRest) {
    RandomGenerator random(1);
    std::vector<int> items{1, 2, 3, 4, 5};
    std::vector<int> taken;
    while (!items.empty()) {
        taken.push_back(random.take(items));
        EXPECT_TRUE(std::ranges::is_sorted(items));
    }
    EXPECT_THAT(taken, testing::UnorderedElementsAre(1, 2, 3, 4, 5));
    EXPECT_THROW(random.take(items), std::out_of_range);
}

TEST(Random, IntegerRangesExcludeTheTop) {
    RandomGenerator random(1);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(random.range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // An empty or reversed range returns its lower bound rather than dividing by zero.
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, 2), 5);
    // The width of this range, 2^32 - 1, doesn't fit in an int.
    EXPECT_LT(random.range(INT32_MIN, INT32_MAX), INT32_MAX);
}

}  // namespace
}  // namespace corvane
