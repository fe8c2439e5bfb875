/*
 * Turns a level into the effective value of an upgrade and prepares the texts that present it. The
 * value at the clamped level is reduced by the type's modifying skill, whose own value is computed
 * by the same path through `Skill::GetSkillValue`. Modifying skills must therefore not refer to
 * each other in a circle, or the calls would never end.
 */
#include "skills/catalogue/skill_upgrade.h"

#include "engine/scene/describe.h"
#include "engine/ui/sprite.h"
#include "shell/localization/localizer.h"
#include "skills/catalogue/asset_id.h"
#include "skills/catalogue/skill.h"
#include "state/game_data.h"

namespace corvane {

void SkillUpgradeType::describe(Type<SkillUpgradeType>& type) {
    DESCRIBE_FIELDS(type, Icon, ValueDisplayFormat, ModifyingSkill);
    DESCRIBE_STATE(type, Id);
}

void SkillUpgradeType::onLoad() { Id = idFromAssetName(name()); }

std::string SkillUpgradeType::GetShortDescription() const { return Localizer::text(Id); }

std::string SkillUpgradeType::GetValueDisplayFormat() const {
    constexpr std::string_view kOpen = "<lang>";
    constexpr std::string_view kClose = "</lang>";

    std::string format = ValueDisplayFormat;
    const std::size_t open = format.find(kOpen);
    // When the opening tag is missing, `open` is `npos` and this search fails too, so the one test
    // below covers both tags.
    const std::size_t close = format.find(kClose, open);
    if (close == std::string::npos) return format;

    const std::size_t key = open + kOpen.size();
    // The replaced span includes both tags, and the text around them stays.
    return format.replace(open, close + kClose.size() - open, Localizer::text(format.substr(key, close - key)));
}

void SkillUpgrade::describe(Type<SkillUpgrade>& type) { DESCRIBE_FIELDS(type, UpgradeType, Values); }

float SkillUpgrade::GetUpgradeValue(int level) const {
    const AssetRef<Skill>& modifier = UpgradeType->ModifyingSkill;
    // Without a modifying skill the 0 has no effect, as the overload returns before using it.
    return GetUpgradeValue(level, modifier ? GameData::Instance()->getSkillLevel(modifier->Id) : 0);
}

float SkillUpgrade::GetUpgradeValue(int level, int upgradeLevel) const {
    const float value = Values.at(clamp(level, 0, static_cast<int>(Values.size()) - 1));
    const AssetRef<Skill>& modifier = UpgradeType->ModifyingSkill;
    if (!modifier) return value;
    // A value of 40 with a cut of 25 gives 40 * 0.75 = 30.
    return value * (1 - modifier->GetSkillValue(modifier->firstUpgradeType(), upgradeLevel) / 100);
}

}  // namespace corvane
