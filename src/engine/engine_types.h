#pragma once

namespace corvane {

/// Makes the engine's own components, assets and shorthands known to content. Safe to call again.
void registerEngineTypes();

}  // namespace corvane
