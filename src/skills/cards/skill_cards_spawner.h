#pragma once

#include <vector>

#include "engine/data/asset.h"
#include "engine/scene/component.h"
#include "skills/catalogue/price_list_ids.h"

namespace corvane {

class Skill;
class SkillCardHandler;

/// A decorative stack of cards, one under each child: the first shows a skill, and the rest are blanks.
class SkillCardsSpawner : public Component {
public:
    static void describe(Type<SkillCardsSpawner>& type);

private:
    void onCreate() override;

    Ref<SkillCardHandler> SkillCardPrefab;
    AssetRef<Skill> DisplayedSkill;
    /// Each blank takes one at random.
    std::vector<PriceListIds> Rarities;
};

}  // namespace corvane
