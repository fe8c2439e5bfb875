#include "backend/native/native_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "backend/client/social_sdk.h"
#include "backend/native/native_functions.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/data/settings.h"
#include "engine/scene/engine.h"

namespace corvane::native {
namespace {

/// Names a backend file to use in place of the one in the data folder, so that several installs can share it.
constexpr auto kBackendFileVariable = "CORVANE_BACKEND_FILE";

struct LibraryUse {
    ~LibraryUse() { end(); }

    void end() {
        if (std::exchange(isPrepared, false)) NativeCoreFunctions::CleanUp();
    }

    bool isPrepared = false;
};

}  // namespace

void* findEntryPoint(const char* name) {
    static const std::filesystem::path file =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename(fmt::format("lib{}.so", SocialSDK::DLLNAME));

    // Opening a library that is loaded only finds it again. It is never closed, since bound addresses are kept.
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* address = library ? dlsym(library, name) : nullptr;
    if (!address) throw std::runtime_error(fmt::format("Cannot bind the entry point {}: {}", name, dlerror()));
    return address;
}

void prepareLibrary() {
    LibraryUse& use = runState<LibraryUse>();
    if (use.isPrepared) return;

    // Where the settings cannot be saved, in a folder that cannot be written to, from a file that cannot or on a full
    // disk, the backend keeps its records in memory for the run: what it hands over for good, such as a message's
    // gift, would otherwise be taken off it and lost with the profile, and on a full disk its own file cannot take the
    // check-in either.
    const bool canSave = !settings().isReadOnly() && settings().problem() == StorageProblem::none;
    NativeCoreFunctions::SetCacheRootDir(canSave ? Engine::options().dataFolder : "");
    NativeEmbeddedFunctions::SetBackendFile(std::getenv(kBackendFileVariable));
    NativeTimeFunctions::SetTimeSource(&WallClock::now);
    use.isPrepared = true;
}

void cleanUpLibrary() { runState<LibraryUse>().end(); }

}  // namespace corvane::native
