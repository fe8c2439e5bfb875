/*
 * Runs the weapon list of the skill menu: it picks the button to start on, shows whether the
 * selected weapon is equipped, and equips it on a click. The active weapon lives in the game data,
 * not here, so a click changes it there first and then refreshes the panel. Skills and weapon
 * specs meet through a string, the spec id on the skill and the enum name of the weapon.
 */
#include "skills/menu/weapons_panel_handler.h"

#include <array>

#include "engine/audio/sound_source.h"
#include "engine/scene/describe.h"
#include "engine/ui/ui_rect.h"
#include "shell/analytics/analytics_manager.h"
#include "skills/catalogue/skill.h"
#include "skills/menu/skill_button_handler.h"
#include "skills/weapons/weapon_config.h"
#include "state/game_data.h"
#include "ui/buttons/disableable_button.h"
#include "ui/scrolling/scroll_to_object_handler.h"

namespace corvane {
namespace {

/// The weapon that each of `WeaponEquipSounds` is for.
constexpr std::array kWeaponsWithSounds{
    WeaponIds::WEAPON_PLAYER_DEFAULT,        WeaponIds::WEAPON_PLAYER_SHOTGUN,
    WeaponIds::WEAPON_PLAYER_TESLA_GUN,      WeaponIds::WEAPON_PLAYER_HAND_CANNON,
    WeaponIds::WEAPON_PLAYER_FLAMER,         WeaponIds::WEAPON_PLAYER_LASER_GUN,
    WeaponIds::WEAPON_PLAYER_MACHINE_GUN,    WeaponIds::WEAPON_PLAYER_PULSE_CARBINE,
    WeaponIds::WEAPON_PLAYER_PLASMA_EMITTER, WeaponIds::WEAPON_PLAYER_RAY_GUN,
    WeaponIds::WEAPON_PLAYER_ENERGY_SHOTGUN, WeaponIds::WEAPON_PLAYER_TIGER_GUN,
    WeaponIds::WEAPON_PLAYER_DRAGON_GUN,
};

}  // namespace

void WeaponsPanelHandler::describe(Type<WeaponsPanelHandler>& type) {
    type.base<SkillsPanelHandler>();
    DESCRIBE_FIELDS(type, EquipButton, EqippedIndicator, ScrollToObject, WeaponEquipSounds, WeaponEquipAudioSource);
    DESCRIBE_METHODS(type, EquipButtonClicked);
}

void WeaponsPanelHandler::onEnable() {
    SkillsPanelHandler::onEnable();
    AnalyticsManager::SendEvent("menu_enterWeapons", "event");
    AnalyticsManager::UpdateUserProperties();
}

// Starts on the equipped weapon's button. When no skill matches, the index stays 0 and the first
// button is chosen, so the list needs at least one button.
void WeaponsPanelHandler::selectDefaultSkill() {
    int index = 0;
    for (int i = 0; i < static_cast<int>(skillButtonHandlers.size()); ++i) {
        if (isSkillEquipped(*skillButtonHandlers[i]->GetSkill())) index = i;
    }
    skillButtonHandlers.at(index)->ForceSelect();
    scrollToIndex(index);
}

void WeaponsPanelHandler::scrollToIndex(int index) {
    if (ScrollToObject) ScrollToObject->ScrollHorizontally(skillButtonHandlers.at(index)->find<UiRect>());
}

void WeaponsPanelHandler::refresh() {
    SkillsPanelHandler::refresh();
    if (isInitialized) showEquipState(*EquipButton, *EqippedIndicator);
}

bool WeaponsPanelHandler::isSkillEquipped(const Skill& skill) const {
    const WeaponSpecs* equipped = GameData::Instance()->getActiveWeapon();
    // Without an active weapon no skill counts as equipped, and the null test has to come before
    // the id is read.
    return equipped && skill.AssociatedSpecsId == enumName(equipped->id);
}

void WeaponsPanelHandler::EquipButtonClicked() {
    const WeaponIds id = WeaponConfig::getIdByStringId(selectedSkill->AssociatedSpecsId);
    const Ref<GameData> hub = GameData::Instance();
    // Set before refresh(), because isSkillEquipped reads the active weapon back from the game
    // data.
    hub->setActiveWeapon(id);
    PlayWeaponEquipSound(id);
    hub->savePlayerData();
    refresh();
}

void WeaponsPanelHandler::PlayWeaponEquipSound(WeaponIds id) {
    if (!WeaponEquipAudioSource) WeaponEquipAudioSource = find<SoundSource>();
    if (!GameData::Instance()->isSoundEnabled() || !WeaponEquipAudioSource) return;
    const auto found = std::ranges::find(kWeaponsWithSounds, id);
    const auto index = static_cast<std::size_t>(found - kWeaponsWithSounds.begin());
    // The position in kWeaponsWithSounds doubles as the clip index: the Tesla gun is third, so it
    // plays clip 2 and needs at least three clips. A shorter clip list leaves the later weapons
    // silent.
    if (found == kWeaponsWithSounds.end() || index >= WeaponEquipSounds.size()) return;
    WeaponEquipAudioSource->playOneShot(WeaponEquipSounds[index]);
}

}  // namespace corvane
