/*
 * Holds the syllable lists from which names are made; changing, adding or reordering entries can
 * change the name that a seed gives.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/data/asset.h"

namespace corvane {

class RandomNameGenerator : public Asset {
public:
    static void describe(Type<RandomNameGenerator>& type);

    /// One syllable of each list. Reseeds `Random`.
    std::string GetRandomName(int seed) const;

private:
    // Picking SUN, ORI and YIN gives SUNORIYIN.
    std::vector<std::string> PrefixSyllables{"RA", "DE", "SUN", "YAK"};
    std::vector<std::string> MidSyllables{"MEM", "ORI", "MON", "KAS"};
    std::vector<std::string> PostfixSyllables{"YUN", "YIN", "OK'H", "AAR"};
};

}  // namespace corvane
