#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace corvane {

/// Runs the operators' command language: links such as "addcoins 100; addgems 5", which come from server messages,
/// reward calendars and the console. It lives in the main menu.
class Deeplink : public Component {
public:
    /// None outside the main menu.
    static Ref<Deeplink> Instance();

    /// Callers from outside pass false for `executeBundle`; true carries out a bundle that has been paid for.
    void execute(std::string_view deeplink, bool executeBundle);

private:
    void onCreate() override;
};

}  // namespace corvane
