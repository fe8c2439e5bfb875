#pragma once

#include "engine/data/asset.h"
#include "engine/scene/component.h"
#include "skills/cards/skill_picture.h"

namespace corvane {

class Image;
class Material;
class Skill;
class Text;
struct PriceListSpecs;

/// The card of a weapon, gear item or passive skill, in the colours of its rarity. It redraws itself from the profile
/// whenever it is switched on.
class SkillCardHandler : public Component {
public:
    static void describe(Type<SkillCardHandler>& type);

    /// Does nothing for the skill that is already shown.
    void setSkill(const AssetRef<corvane::Skill>& skill);
    /// The "x 3" on the card, from the next redraw on. 0 hides it.
    void SetMultipleAmount(int amount) { multipleAmount = amount; }
    void Refresh();
    /// Without level and progress. A later redraw writes them again, but of what this hides only the upgrade arrow
    /// and the amount can come back.
    void SetSkillNoStats(const AssetRef<corvane::Skill>& skill);
    /// A blank card.
    void SetSkillOnlyRarity(const PriceListSpecs& rarity);

    AssetRef<corvane::Skill> Skill;

private:
    void onEnable() override { Refresh(); }

    void showIdentity();
    void showPicture();
    void showProgress();
    void showClass();
    void paintBorder(const PriceListSpecs& rarity);
    void hideStats();

    Ref<Text> NameText, RarityText, LevelText, ProgressText, AmountText;
    Ref<Image> Icon, ProgressFill, Glow, Border, BorderHighlight1, BorderHighlight2, ClassFrame, ClassIcon;
    Ref<SceneObject> UpgradeProgress, UpgradeArrow;
    /// Takes the skill's template in Prefabs/SkillModels, which then stands in for the icon.
    Ref<SceneObject> ModelStand;
    AssetRef<Material> GalacticMaterialShader;
    int multipleAmount = 0;
    SkillPicture picture;
};

}  // namespace corvane
