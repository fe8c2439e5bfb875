#pragma once

namespace corvane {

void registerDevtoolsTypes();

}  // namespace corvane
