#pragma once

#include <string>
#include <string_view>

#include "engine/core/string_map.h"
#include "state/persistent.h"

namespace corvane {

/// Turns text keys into what the player reads. A language is a file of "KEY;text" lines under Localization/.
class Localizer : public Persistent<Localizer> {
public:
    static constexpr std::string_view LOCALIZATION_NOTFOUND = "#NOTFOUND#";

    static std::string text(std::string_view id) { return Instance()->getLocalizedText(id); }
    /// A missing key gives `LOCALIZATION_NOTFOUND` and the key.
    std::string getLocalizedText(std::string_view id) const;

private:
    void onCreate() override;

    StringMap<std::string> localizedTexts;
};

}  // namespace corvane
