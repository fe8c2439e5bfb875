/*
 * Puts a name together from one random syllable of each list, in the order of prefix, middle and
 * postfix. Seeding first makes the same seed give the same name while the lists stay unchanged.
 */
#include "campaign/model/random_name_generator.h"

#include "engine/core/random.h"
#include "engine/scene/describe.h"

namespace corvane {

void RandomNameGenerator::describe(Type<RandomNameGenerator>& type) {
    DESCRIBE_FIELDS(type, PrefixSyllables, MidSyllables, PostfixSyllables);
}

std::string RandomNameGenerator::GetRandomName(int seed) const {
    Random::seed(seed);
    std::string result;
    for (const auto* syllables : {&PrefixSyllables, &MidSyllables, &PostfixSyllables}) {
        // An empty list is skipped and adds nothing to the name.
        if (!syllables->empty()) result += Random::pick(*syllables);
    }
    return result;
}

}  // namespace corvane
