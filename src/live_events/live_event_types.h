#pragma once

namespace corvane {

void registerLiveEventTypes();

}  // namespace corvane
