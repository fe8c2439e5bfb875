/*
 * Lists the conversion fields for the describe system and reduces them to one referrer name.
 */
#include "shell/attribution/conversion_data.h"

#include "engine/scene/describe.h"

namespace corvane {

void ConversionData::describe(Type<ConversionData>& type) {
    DESCRIBE_FIELDS(type, is_first_launch, af_status, agency, media_source, campaign, is_fb, adgroup, adgroup_id,
                    campaign_id, adset, adset_id, ad_id);
}

// The first match wins, so is_fb decides before the status. A non-organic install with agency "a1"
// and campaign "c7" gives "a1.c7".
std::string ConversionData::referrer_id() const {
    if (is_fb == "true") return "fb";
    if (af_status != NON_ORGANIC) return std::string(ORGANIC);
    if (!agency.empty()) return agency + "." + campaign;
    return campaign.empty() ? std::string(NON_ORGANIC) : campaign;
}

}  // namespace corvane
