/*
 * Turns an asset's name into an upper-case id with underscores between words.
 */
#include "skills/catalogue/asset_id.h"

#include "engine/core/text.h"

namespace corvane {

std::string idFromAssetName(std::string_view name) {
    std::string id;
    for (const char character : name) {
        // Each capital after the first character starts a word, so "XPBoost" gives "X_P_BOOST".
        if (!id.empty() && character >= 'A' && character <= 'Z') id += '_';
        id += character;
    }
    return toUpper(id);
}

}  // namespace corvane
