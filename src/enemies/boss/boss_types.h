#pragma once

namespace corvane {

void registerBossTypes();

}  // namespace corvane
