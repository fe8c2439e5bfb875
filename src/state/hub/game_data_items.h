#pragma once

#include <array>

#include "engine/core/ordered_map.h"
#include "skills/classes/player_class_and_skill_config.h"
#include "skills/classes/player_class_type.h"
#include "skills/gear/skill_ids.h"
#include "skills/weapons/weapon_ids.h"
#include "state/hub/accessor_family.h"

namespace corvane {

class CorvaneSkills;
class Skill;
class SkillUpgradeType;
class Sprite;
struct PriceListSpecs;
struct WeaponSpecs;

/// The weapons, gear and passive skills that the player owns, their cards (tokens) and levels, and what is equipped.
/// An item is named by its id in the skill catalogue.
class GameDataItems : public AccessorFamily<GameDataItems> {
public:
    static void describe(Type<GameDataItems>& type);

    const AssetRef<CorvaneSkills>& getSkills() const { return _corvaneSkills; }

    /// Both also record the items that come with this one. An id that the catalogue lacks logs an error.
    void AddBoughtSkillId(std::string_view skillId);
    void AddBoughtBefourUnlockSkillId(std::string_view skillId);
    const std::vector<std::string>& GetBoughtSkillsIds() const;
    const std::vector<std::string>& GetBoughtBefourUnlockSkillsIds() const;
    /// When the old item is owned and the new one is not, grants the new one with the old one's levels and cards.
    void ReplaceBoughtSkillId(std::string_view oldSkillId, std::string_view newSkillId);
    /// Adds one item's levels and cards to another's.
    void copySkillProgress(std::string_view oldSkillId, std::string_view newSkillId);
    /// Where features announce that the owned items have changed. Nothing listens at present.
    void SendSkillStatusEvent() const {}

    /// A negative count spends.
    void addTokens(std::string_view name, int count);
    int getTokenCount(std::string_view name) const;
    /// Every item is priced by the common list.
    static PriceListSpecs* getPriceListForToken(std::string_view name);
    /// The first level that needs more cards than the player holds.
    int getAllowedItemLevel(std::string_view name) const;

    /// From 0; the player is shown one more.
    int getSkillLevel(std::string_view skillId) const;
    void increaseSkillLevel(std::string_view skillId, int addedLevelsAmount = 1);
    /// At the saved level plus the offset; without a type, the item's first. An unknown id logs an error and gives 0.
    float getSkillValue(std::string_view skillId, int levelOffset = 0,
                        const AssetRef<SkillUpgradeType>& upgradeType = {}) const;

    /// The three gear slots; an empty one holds `PLAYER_SKILL_NONE`.
    const std::array<SkillIds, 3>& getActiveSkills() const;
    void setActiveSkill(int index, SkillIds id);
    /// The first slot that holds the gear, or -1.
    int isSkillActive(SkillIds id) const;

    WeaponSpecs* getActiveWeapon() const;
    void setActiveWeapon(WeaponIds curActiveWeapon);

    /// An index into `PlayerClassesAndSkills`.
    int GetCorvaneClassEquipped() const;
    /// Saves.
    void SetCorvaneClassEquipped(int ClassEquippedIndex);
    /// None for a skill that every class can use, or a class that is not in the table.
    AssetRef<Sprite> GetPlayerClassCardIcon(const Skill& skill) const;
    AssetRef<Sprite> GetPlayerClassCardIcon(EPlayerClassType type) const;

    /// A developer switch.
    void unlockAllActiveSkills() { _unlockAllActiveSkills = true; }
    bool areAllActiveSkillsUnlocked() const { return _unlockAllActiveSkills; }

    std::vector<PlayerClassAndSkillConfig> PlayerClassesAndSkills;
    /// Upgrade prices that rewarded videos have lowered in this run, by item.
    OrderedMap<std::string, int> SkillUpgradeDroppedPrice;

    Event<> TokensAdded;
    Event<> SkillUpgraded;
    Event<EPlayerClassType> PlayerClassChanged;

private:
    AssetRef<Skill> findSkill(std::string_view skillId) const;
    void recordWithCompanions(std::string_view skillId, std::vector<std::string>& ids) const;

    AssetRef<CorvaneSkills> _corvaneSkills;
    bool _unlockAllActiveSkills = false;
};

}  // namespace corvane
