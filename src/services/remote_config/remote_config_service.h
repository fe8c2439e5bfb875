#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/callback.h"

namespace corvane {

/// Serves texts by key, so that the game can be tuned without a new build.
class RemoteConfigService {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    static std::unique_ptr<RemoteConfigService> create();
    virtual ~RemoteConfigService() = default;

    /// What a key holds when no fetch has brought anything for it.
    virtual void setDefaults(Values defaults) = 0;
    /// Downloads afresh. `done` always runs, also after a failure.
    virtual void fetch(Callback<> done) = 0;
    /// Puts what was last fetched in force.
    virtual void activateFetched() = 0;
    /// Every key with the text in force, the defaults included.
    virtual Values values() const = 0;
};

}  // namespace corvane
