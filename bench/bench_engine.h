#pragma once

#include <filesystem>

#include "app/all_types.h"
#include "engine/scene/engine.h"

namespace corvane {

/// A headless run on the game's content, with a fixed seed and clock.
inline EngineOptions benchOptions() {
    registerAllTypes();
    const std::filesystem::path project = std::filesystem::canonical("/proc/self/exe").parent_path() / "../..";
    return {.contentFolders = {project / "content"}, .seed = 1, .clock = 1'800'000'000};
}

}  // namespace corvane
