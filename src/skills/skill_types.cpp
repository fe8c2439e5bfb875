/*
 * Hands the skill module's types to registerTypes, grouped roughly by the folders their headers
 * come from. The types travel as explicit template arguments and nothing else is passed, so the
 * set is fixed when this file is compiled. That is why the file includes so many headers: each
 * name in the lists must be declared by one of them.
 */
#include "skills/skill_types.h"

#include "skills/cards/skill_card_handler.h"
#include "skills/cards/skill_cards_spawner.h"
#include "skills/cards/skills_notification_handler.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/price_list_config.h"
#include "skills/catalogue/skill_group_config.h"
#include "skills/catalogue/skill_views.h"
#include "skills/classes/player_class.h"
#include "skills/classes/player_skills_data.h"
#include "skills/gear/equip_weapon.h"
#include "skills/gear/homing/homing_missile_ai.h"
#include "skills/gear/homing/homing_needle_ai.h"
#include "skills/gear/item_beacon.h"
#include "skills/gear/melee/charge_skill.h"
#include "skills/gear/melee/malee_skill.h"
#include "skills/gear/melee/melee_waves.h"
#include "skills/gear/orbital/orbital_striker.h"
#include "skills/gear/orbital/vfx_laser_beam_size.h"
#include "skills/gear/player_spawned.h"
#include "skills/gear/skill_config.h"
#include "skills/gear/skill_health_pack.h"
#include "skills/gear/skill_slot.h"
#include "skills/gear/spawn_items.h"
#include "skills/gear/support/assistant_drone_ai.h"
#include "skills/gear/support/robot_decoy.h"
#include "skills/gear/support/stimpack_skill.h"
#include "skills/menu/class_slide_toucher_handler.h"
#include "skills/menu/equipment_panel_handler.h"
#include "skills/menu/locked_skill_handler.h"
#include "skills/menu/passive_skills_panel_handler.h"
#include "skills/menu/popup_select_equip_slot.h"
#include "skills/menu/selection_circle.h"
#include "skills/menu/skill_button_handler.h"
#include "skills/menu/skill_upgrade_popup.h"
#include "skills/menu/skill_upgrade_stats_handler.h"
#include "skills/menu/skills_description_handler.h"
#include "skills/menu/weapons_panel_handler.h"
#include "skills/preview/skills_3d_preview.h"
#include "skills/preview/skills_3d_preview_manager.h"
#include "skills/robot/robo_buddy_spawner.h"
#include "skills/robot/robot_friend_controller.h"
#include "skills/robot/robot_levelup_handler.h"
#include "skills/weapons/weapon_config.h"

namespace corvane {

// A new class has to be added to a list by hand. A misspelt or undeclared name stops the build,
// but a class that is left out does not, because nothing here compares the lists with the headers.
void registerSkillTypes() {
    registerTypes<CorvaneSkills, Skill, SkillCategory, SkillUpgradeType, PriceListConfig, SkillGroupConfig,
                  SkillStatsContainer>();
    registerTypes<PlayerClass, PlayerSkillsData>();
    registerTypes<EquipWeapon, ItemBeacon, PlayerSpawned, SkillConfig, SkillHealthPack, SkillSlot, SpawnItems>();
    registerTypes<HomingMissileAI, HomingNeedleAI, OrbitalStriker, VFX_laserBeamSize>();
    // HammerHit and SwordHit have no header of their own among the includes, so removing one that
    // looks unused can break this line.
    registerTypes<ChargeSkill, HammerHit, MaleeSkill, SwordHit, AssistantDroneAI, RobotDecoy, StimpackSkill>();
    registerTypes<RoboBuddySpawner, RobotFriendController, RobotLevelupHandler>();
    // ConstSystem and CurveSystem are the concrete forms of WeaponsAttributes. A weapon's
    // spreadOfFire can point to either, while its heat curves accept only a CurveSystem. The base
    // is not listed: its GetValue is pure virtual, so no object of it can exist.
    registerTypes<WeaponConfig, ConstSystem, CurveSystem>();
    registerTypes<SkillCardHandler, SkillCardsSpawner, SkillsNotificationHandler, Skills3DPreview,
                  Skills3DPreviewManager>();
    registerTypes<SkillsPanelHandler, WeaponsPanelHandler, EquipmentPanelHandler, PopupSelectEquipSlot, EquipSlotButton,
                  SkillButtonHandler, SelectionCircle, SkillsDescriptionHandler, LockedSkillHandler>();
    registerTypes<SkillUpgradePopup, SkillUpgradeStatsHandler>();
    registerTypes<PassiveSkillsPanelHandler, ClassSlideToucherHandler>();
}

}  // namespace corvane
