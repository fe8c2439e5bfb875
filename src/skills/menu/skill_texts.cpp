/*
 * Builds short strings for skill texts: a colour as hexadecimal digits, and two localized unlock
 * lines.
 */
#include "skills/menu/skill_texts.h"

#include "engine/core/format.h"
#include "shell/localization/localizer.h"
#include "skills/catalogue/skill.h"

namespace corvane {

std::string rgbaHex(Color color) {
    const auto [r, g, b, a] = color.toBytes();
    // X2 pads each byte to two digits: 10 becomes 0A.
    return formatText("{0:X2}{1:X2}{2:X2}{3:X2}", r, g, b, a);
}

std::string unlockConditionText(const Skill& skill) { return Localizer::text(skill.UnlockConditionStringId + "_LONG"); }

std::string unlockLevelText(const Skill& skill) {
    return formatText(Localizer::text("UNLOCK_SKILL_AT_LEVEL"), skill.LevelRequirement);
}

}  // namespace corvane
