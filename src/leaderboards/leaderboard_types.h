#pragma once

namespace corvane {

void registerLeaderboardTypes();

}  // namespace corvane
