/*
 * Hands the campaign's types to the engine's registry, from one function that takes them in
 * groups. The classes' static describe functions can be reached only through full definitions,
 * hence the long list of includes.
 */
#include "campaign/campaign_types.h"

#include "campaign/map/chapter_chest_reward_ui_handler.h"
#include "campaign/map/chapter_chest_stars_animation.h"
#include "campaign/map/chapter_hints.h"
#include "campaign/map/chapter_map_ui_handler.h"
#include "campaign/map/chapters_navigation_dots.h"
#include "campaign/map/chapters_scroll_view.h"
#include "campaign/map/derizi_galaxy_escape_animation.h"
#include "campaign/map/galaxy_background.h"
#include "campaign/map/galaxy_map_panel.h"
#include "campaign/map/galaxy_spaceship_ui_handler.h"
#include "campaign/map/map_links.h"
#include "campaign/map/star_counter_handler.h"
#include "campaign/model/galaxy_campaign.h"
#include "campaign/model/random_name_generator.h"
#include "campaign/popups/endless_mode_popup_handler.h"
#include "campaign/popups/galaxy_reset_popup_handler.h"
#include "campaign/popups/planet_details_popup.h"
#include "campaign/popups/planet_previews.h"
#include "campaign/story/cinema_stripes.h"
#include "campaign/story/cutscene_02.h"
#include "campaign/story/cutscene_controller.h"
#include "campaign/story/intro_ship_controller.h"
#include "campaign/story/two_tap_skip.h"
#include "campaign/text/ingame_text_handler.h"
#include "campaign/text/talking_portraits.h"
#include "campaign/text/text_box_handler.h"
#include "campaign/tutorials/in_game_tutorial.h"
#include "campaign/tutorials/tutorial_chest_opening.h"
#include "campaign/tutorials/tutorial_daily_reward.h"
#include "campaign/tutorials/tutorial_hand_handler.h"
#include "campaign/tutorials/tutorial_manager.h"
#include "campaign/tutorials/tutorial_trophy_room.h"
#include "campaign/tutorials/upgrade_tutorial.h"

namespace corvane {

// Nothing here finds types by itself: a class left out of these lists still compiles, but this
// call doesn't register it.
void registerCampaignTypes() {
    // Not every registered type is a component: ChapterMapUIHandler, for one, holds its Chapter
    // through an AssetRef.
    registerTypes<GalaxyCampaign, Chapter, RandomNameGenerator>();
    registerTypes<Typewriter, IngameTextHandler, TalkingPortraits, TextBoxHandler>();
    // PlanetUIHandler has no include of its own above; chapter_map_ui_handler.h brings in
    // planet_ui_handler.h.
    registerTypes<GalaxyMapPanel, ChaptersScrollView, ChaptersNavigationDots, ChapterMapUIHandler, PlanetUIHandler,
                  PlanetLinkUIHandler, ChaptersLinksUIHandler, GalaxyBackground, GalaxySpaceshipUIHandler>();
    // These four share chapter_hints.h.
    registerTypes<LockedChapterInfo, NextLockedChapterUIHandler, NextPlanetToPlayHint, MapIcon>();
    // These two work as a pair: the reward handler switches the animation on and is called back
    // when the stars have landed.
    registerTypes<ChapterChestRewardUIHandler, ChapterChestStarsAnimation>();
    registerTypes<PlanetDetailsPopup, PlanetDetails3DPreview, Hints3DPreview, GalaxyResetPopupHandler,
                  EndlessModePopupHandler>();
    // The groups follow use more than folders: the escape animation is registered with the story
    // types, though its header lies under map.
    registerTypes<IntroShipController, CutsceneController, Cutscene02, TwoTapSkip, CinemaStripes,
                  DeriziGalaxyEscapeAnimation>();
    registerTypes<InGameTutorial>();
    registerTypes<StarCounterHandler>();
    registerTypes<TutorialHandHandler, TutorialManager, TutorialAbilityUpgrade, TutorialGearUpgrade,
                  TutorialDailyReward>();
    registerTypes<TutorialTrophyRoom, TutorialChestOpening>();
}

}  // namespace corvane
