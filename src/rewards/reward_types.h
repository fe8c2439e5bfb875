#pragma once

namespace corvane {

void registerRewardTypes();

}  // namespace corvane
