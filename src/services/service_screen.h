#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace corvane {

/// A screen that a local service lays over the game, as the real one would take over the device. It outlasts scene
/// loads and keeps the back key to itself.
class ServiceScreen : public Component {
public:
    static void describe(Type<ServiceScreen>& type);

    /// Shows the template Prefabs/Services/<name>. `onClosed` gets the answer while the screen can still be read.
    static Ref<ServiceScreen> open(std::string_view name, Callback<const std::string&> onClosed);

    void close(std::string answer);

private:
    void onCreate() override;
    void readBackKey();

    Callback<const std::string&> closed;
};

}  // namespace corvane
