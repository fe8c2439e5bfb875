#include "campaign/campaign_types.h"

#include "campaign/map/star_counter_handler.h"
#include "campaign/mission_launcher.h"
#include "campaign/model/galaxy_campaign.h"
#include "campaign/model/random_name_generator.h"
#include "campaign/text/ingame_text_handler.h"
#include "campaign/text/talking_portraits.h"
#include "campaign/text/text_box_handler.h"

namespace corvane {

void registerCampaignTypes() {
    registerTypes<GalaxyCampaign, Chapter, RandomNameGenerator>();
    registerTypes<Typewriter, IngameTextHandler, TalkingPortraits, TextBoxHandler>();
    registerTypes<MissionLauncher>();
    registerTypes<StarCounterHandler>();
}

}  // namespace corvane
