#pragma once

namespace corvane {

void registerCampaignTypes();

}  // namespace corvane
