#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "state/persistent.h"

namespace corvane {

enum class DeviceLanguage : int;

struct LanguageName {
    /// The code that names the language's file and is stored in the profile.
    std::string ShortName;
    std::string LocalName;
    bool ShownInList = true;
};

/// The texts of the player's language, from content/Localization.
class Localizer : public Persistent<Localizer> {
public:
    using Locales = OrderedMap<DeviceLanguage, LanguageName>;
    using Table = OrderedMap<std::string, std::string>;
    /// One line of a language file.
    struct Entry {
        int line = 0;
        std::string key;
        std::string text;
    };

    static constexpr std::string_view LOCALIZATION_NOTFOUND = "#NOTFOUND#";

    static void describe(Type<Localizer>& type);

    /// The text of a key, or `LOCALIZATION_NOTFOUND` and the key. Without a localiser, as on a contact sheet, the text
    /// is the English one.
    static std::string text(std::string_view id);
    /// The same, with each "\N" turned into a line break.
    static std::string textWithLineBreaks(std::string_view id);
    /// Replaces each "{KEY}" by its text, also inside the texts that it puts in.
    static std::string LocalizeBracketsText(std::string text);

    /// In the order of the language list.
    static const Locales& GetSupportedLocales();
    /// The code that the player has chosen, or else that of the device's language.
    static std::string currentLanguage();
    /// A language file as it stands. Empty when there is no such file.
    static Table readTable(std::string_view languageId);
    /// Its lines after the header, doubled keys included; none when there is no such file.
    static std::optional<std::vector<Entry>> readEntries(std::string_view languageId);

    std::string getLocalizedText(std::string_view id) const;
    bool hasLocalizationFor(std::string_view id) const { return localizedTexts.contains(id); }
    /// The first key that has this text.
    std::optional<std::string> getLocalizedTextId(std::string_view localizedText) const;

    /// Replaces the table and stores the code in the profile. Labels keep their texts until their scene is rebuilt.
    /// For checking screens, "x" turns every text into "XXXX" and "string" into its key.
    void loadStrings(std::string languageId);
    /// Loads a language and rebuilds the menu in it.
    void setLangCmd(const std::string& args);

private:
    void onCreate() override;

    /// Every text reads "???", which shows up those that are not localised.
    bool replaceAll = false;
    Table localizedTexts;
};

}  // namespace corvane
