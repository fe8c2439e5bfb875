#pragma once

namespace corvane {

/// The attacks that bosses and elites share.
void registerBossAttackTypes();

}  // namespace corvane
