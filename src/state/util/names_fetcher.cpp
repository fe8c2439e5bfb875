/*
 * Splits a text asset into names once, at construction; without an asset the list stays empty.
 */
#include "state/util/names_fetcher.h"

#include "engine/core/text.h"

namespace corvane {

NamesFetcher::NamesFetcher(const AssetRef<TextAsset>& fileWithNames) {
    if (!fileWithNames) return;
    namesList = split(fileWithNames->text, '\n');
    for (std::string& name : namesList) {
        // In a line of nothing but '\r', `npos` + 1 wraps to 0 and everything is erased.
        name.erase(name.find_last_not_of('\r') + 1);
        name.erase(0, name.find_first_not_of('\r'));
    }
}

}  // namespace corvane
