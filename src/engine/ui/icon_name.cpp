/*
 * Turns icon names into data and back. Reading checks a name against the icon font and fails at
 * its node if the font lacks it, while a node that means none gives an empty name.
 */
#include "engine/ui/icon_name.h"

#include "engine/core/run_state.h"
#include "engine/core/suggestion.h"
#include "engine/data/codec.h"
#include "engine/ui/text/font_library.h"

namespace corvane {

IconName IconName::fromData(const DataNode& node) {
    if (meansNone(node)) return {};
    FontLibrary& fonts = runState<FontLibrary>();
    if (!fonts.icon(node.asText())) node.fail(unknownName("icon", node.asText(), fonts.iconNames()));
    return node.asText();
}

DataNode IconName::toData() const { return name; }

}  // namespace corvane
