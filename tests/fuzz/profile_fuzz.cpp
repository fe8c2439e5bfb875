#include <sanitizer/lsan_interface.h>

#include <cstdlib>
#include <filesystem>

#include "app/all_types.h"
#include "engine/core/log.h"
#include "engine/data/base64.h"
#include "engine/data/settings.h"
#include "engine/scene/engine.h"
#include "engine/scene/templates.h"
#include "state/game_data.h"
#include "state/profile/lz_packer.h"
#include "state/profile/profile_format.h"

using namespace corvane;

namespace {

GameData& startGame() {
    // The engine is never destroyed, since the fuzzer ends the process from inside its loop.
    const __lsan::ScopedDisabler keptForTheRun;
    registerAllTypes();
    const std::filesystem::path project = std::filesystem::canonical("/proc/self/exe").parent_path() / "../..";
    new Engine({.contentFolders = {project / "content"}, .seed = 1, .clock = 1'800'000'000});
    Log::silenceTerminal();
    instantiate(loadTemplate("Prefabs/Managers/Managers"));
    return *GameData::Instance();
}

/// A text is either kept aside, or loads into a profile that can be saved and loaded again.
void checkLoad(GameData& hub, std::string_view text) {
    settings().removeAll();
    settings().setText(GameData::profileKey, text);
    if (hub.loadPlayerData(false)) {
        settings().setText(GameData::profileKey, ProfileFormat::write(hub.playerData()).text);
        if (!hub.loadPlayerData(false)) std::abort();
    } else if (settings().getText(GameData::unreadableProfileKey) != text) {
        std::abort();
    }
}

}  // namespace

/// The input is tried as the stored text, and as the JSON or XML inside a sound one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static GameData& hub = startGame();
    checkLoad(hub, {reinterpret_cast<const char*>(data), size});
    checkLoad(hub, toBase64(LZPacker::Encode({data, size})));
    return 0;
}
