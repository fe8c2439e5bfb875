#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/run_state.h"

namespace corvane {

/// The outside service behind the interface `S`, made by `S::create()` at first use: `service<DeviceService>()`.
template <class S>
S& service() {
    std::unique_ptr<S>& instance = runState<std::unique_ptr<S>>();
    if (!instance) instance = S::create();
    return *instance;
}

/// What the command line tells the local services.
struct ServiceOptions {
    /// A JSON file that remote configuration serves; empty for none.
    std::string remoteFile;
    /// A person is playing, so the desktop's dialogs, browser and clipboard may be used. False for scripts and tests.
    bool isInteractive = false;
};

class Services {
public:
    /// Set these before the first scene loads.
    static ServiceOptions& options() { return runState<ServiceOptions>(); }

    /// Carries out the play-script step `service NAME COMMAND [ARGS]`.
    /// Throws std::invalid_argument for an unknown name or command, or for arguments that make no sense.
    static void steer(std::string_view name, std::string_view command, std::string_view arguments = {});
};

}  // namespace corvane
