/*
 * Puts a card under each child when created. The child at sibling index 0 gets the chosen skill
 * without stats, and the others get blank cards in a randomly picked rarity.
 */
#include "skills/cards/skill_cards_spawner.h"

#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "skills/cards/skill_card_handler.h"
#include "skills/catalogue/price_list_config.h"
#include "skills/catalogue/skill.h"

namespace corvane {

void SkillCardsSpawner::describe(Type<SkillCardsSpawner>& type) {
    DESCRIBE_FIELDS(type, SkillCardPrefab, DisplayedSkill, Rarities);
}

void SkillCardsSpawner::onCreate() {
    for (const Ref<SceneObject>& place : object().children()) {
        const Ref<SkillCardHandler> card = instantiate(SkillCardPrefab, place);
        card->object().setName("SkillCard");
        if (place->siblingIndex() == 0) {
            // A rarity without specs leaves its card just as the prefab made it.
            card->SetSkillNoStats(DisplayedSkill);
        } else if (const PriceListSpecs* rarity = PriceListConfig::getSpecs(Random::pick(Rarities))) {
            card->SetSkillOnlyRarity(*rarity);
        }
    }
}

}  // namespace corvane
