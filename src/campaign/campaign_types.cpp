#include "campaign/campaign_types.h"

#include "campaign/model/galaxy_campaign.h"
#include "campaign/model/random_name_generator.h"

namespace corvane {

void registerCampaignTypes() { registerTypes<GalaxyCampaign, Chapter, RandomNameGenerator>(); }

}  // namespace corvane
