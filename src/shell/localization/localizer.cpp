/*
 * Reads the language files, picks the one to show and answers lookups by key. On creation the
 * Localizer passes the profile's language code to loadStrings, which falls back to the device's
 * language and then to English, and patches the table for empty and notification texts. The static
 * lookups go through the live instance, or through a separate English table when there is none.
 * Changing the language replaces the table first and then requests the main menu, so that its
 * labels are built from the new texts.
 */
#include "shell/localization/localizer.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/run_state.h"
#include "engine/core/text.h"
#include "engine/data/content.h"
#include "engine/scene/describe.h"
#include "engine/ui/ui.h"
#include "services/device/device_service.h"
#include "services/services.h"
#include "shell/transitions/transition_manager.h"
#include "state/console_command_manager.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

constexpr auto kEnglish = "en";
// Stops LocalizeBracketsText when a text contains its own key and would go on expanding for ever.
constexpr int kMostReplacements = 101;

/// Systems up to this level cannot show anything but ASCII in a notification.
constexpr int kLastAsciiOnlyApiLevel = 22;
// The texts that loadStrings swaps for ASCII English on those older systems.
constexpr std::array<std::string_view, 6> kNotificationKeys{
    "MESSAGE_27",       "MESSAGE_26", "MESSAGE_24", "BASE_BUILDING_UPGRADED", "LIVE_EVENTS_NOTIFICATION",
    "MESSAGE_HORDE_END"};

struct EnglishTexts {
    Localizer::Table table = Localizer::readTable(kEnglish);
};

/// The code can come from a downloaded profile, so only a plain name may become part of a path.
std::optional<std::string> readLanguageFile(std::string_view code) {
    // The parameter is unsigned because std::isalnum is undefined for negative values, and the
    // limit of 128 keeps a locale from accepting other bytes as letters.
    const auto isPlain = [](unsigned char letter) { return letter < 128 && std::isalnum(letter); };
    // "zhCN" passes, while a code with a dot or a slash is treated like a missing file. The empty
    // code needs its own test, as all_of is true for it.
    if (code.empty() || !std::ranges::all_of(code, isPlain)) return {};
    return Content::readText("Localization/" + std::string(code));
}

std::string deviceLanguageCode() {
    const LanguageName* language = Localizer::GetSupportedLocales().get(service<DeviceService>().language());
    return language ? language->ShortName : kEnglish;
}

std::string firstAvailableLanguage(const std::string& wanted) {
    // An empty code, or one without a file such as "fr2", moves on to the device's language.
    for (const std::string& code : {wanted, deviceLanguageCode()}) {
        if (readLanguageFile(code)) return code;
    }
    return kEnglish;
}

/// Whose forms of the shared ideographs a language's texts take; Simplified Chinese's by default.
std::string_view cjkFormsOf(std::string_view code) {
    if (code == "ja") return "JP";
    if (code == "ko") return "KR";
    if (code == "zhHK") return "HK";
    return "SC";
}

std::string asciiOnly(std::string text) {
    // In UTF-8 each byte of a character beyond ASCII is 128 or more, so such characters go whole:
    // "Café" becomes "Caf".
    std::erase_if(text, [](unsigned char byte) { return byte >= 128; });
    return text;
}

std::string lookUp(const Localizer::Table& table, std::string_view id) {
    const std::string* found = table.get(id);
    return found ? *found : std::string(Localizer::LOCALIZATION_NOTFOUND).append(id);
}

}  // namespace

void Localizer::describe(Type<Localizer>& type) { DESCRIBE_FIELDS(type, replaceAll); }

const Localizer::Locales& Localizer::GetSupportedLocales() {
    using enum DeviceLanguage;
    // The entries' order is the order of the language list. Chinese and ChineseSimplified lead to
    // the same file, and the first is hidden so that the list offers it once.
    static const Locales supportedLocales{
        {English, {"en", "English"}},
        {French, {"fr", "Français"}},
        {Italian, {"it", "Italiano"}},
        {German, {"de", "Deutsch"}},
        {Spanish, {"es", "Español"}},
        {Portuguese, {"pt", "Português"}},
        {Chinese, {"zhCN", "Chinese", false}},
        {ChineseSimplified, {"zhCN", "中国"}},
        {ChineseTraditional, {"zhHK", "中國"}},
        {Korean, {"ko", "한국의"}},
        {Japanese, {"ja", "日本語"}},
        {Russian, {"ru", "Pусский"}},
        {Thai, {"th", "ไทย"}},
        {Polish, {"pl", "Polski"}},
        {Swedish, {"sv", "Svenska"}},
        {Dutch, {"nl", "Nederlands"}},
        {Danish, {"dk", "Dansk"}},
    };
    return supportedLocales;
}

void Localizer::onCreate() {
    // An instance that does not get the claim loads nothing and registers no command.
    if (!claimInstance()) return;
    loadStrings(GameData::Instance()->GetPlayerLanguage());
    ConsoleCommandManager::RegisterConsoleCommand("setLang", {this, &Localizer::setLangCmd});
}

std::string Localizer::text(std::string_view id) {
    return Instance() ? Instance()->getLocalizedText(id) : lookUp(runState<EnglishTexts>().table, id);
}

// The namespace is spelled out because the member replaceAll, a bool, hides the function of that
// name here.
std::string Localizer::textWithLineBreaks(std::string_view id) { return corvane::replaceAll(text(id), "\\N", "\n"); }

std::string Localizer::getLocalizedText(std::string_view id) const {
    return replaceAll ? "???" : lookUp(localizedTexts, id);
}

std::optional<std::string> Localizer::getLocalizedTextId(std::string_view localizedText) const {
    for (const auto& [key, translation] : localizedTexts) {
        if (translation == localizedText) return key;
    }
    return {};
}

std::string Localizer::LocalizeBracketsText(std::string text) {
    for (int replaced = 0; replaced < kMostReplacements; ++replaced) {
        const std::size_t open = text.find('{');
        // When there is no "{", open is npos and this search fails too, so the one test below
        // covers both signs.
        const std::size_t close = text.find('}', open);
        if (close == text.npos) return text;
        // In "Hi {A}!" open is 3 and close is 5, so three characters give way to the text of "A".
        // The next round searches from the start again, which resolves placeholders within the
        // inserted text. An unknown key puts in its not-found mark, which has no braces of its
        // own.
        text.replace(open, close - open + 1, Localizer::text(text.substr(open + 1, close - open - 1)));
    }
    Debug::LogError("Error while translating multiple strings");
    return text;
}

std::string Localizer::currentLanguage() {
    const std::string& chosen = GameData::Instance()->GetPlayerLanguage();
    // This is the code as chosen, whether or not it has a file, so it can differ from the language
    // that loadStrings shows.
    return chosen.empty() ? deviceLanguageCode() : chosen;
}

std::optional<std::vector<Localizer::Entry>> Localizer::readEntries(std::string_view languageId) {
    const std::optional<std::string> file = readLanguageFile(languageId);
    if (!file) return {};
    std::vector<Entry> entries;
    const std::vector<std::string> lines = split(*file, '\n');
    // Starts at 1 to skip the header. Index 1 is the file's second line, hence the 1 added to the
    // number below.
    for (std::size_t line = 1; line < lines.size(); ++line) {
        std::vector<std::string> fields = split(lines[line], ';');
        // Blank lines and lines without a ";" are passed over. Fields after the second are
        // dropped, so "KEY;Hi;note" has the text "Hi".
        if (fields.size() < 2) continue;
        std::erase(fields[1], '\r');
        entries.push_back({static_cast<int>(line) + 1, std::move(fields[0]), std::move(fields[1])});
    }
    return entries;
}

Localizer::Table Localizer::readTable(std::string_view languageId) {
    Table table;
    for (Entry& entry : readEntries(languageId).value_or(std::vector<Entry>{})) {
        // The text is moved but the key is not, as the error message still needs it.
        if (!table.insert(entry.key, std::move(entry.text)))
            Debug::LogErrorFormat("Localization/{0} has the key '{1}' twice", std::string(languageId), entry.key);
    }
    return table;
}

// Takes the code by value, so it does not depend on the profile's own string, which is replaced on
// the way.
void Localizer::loadStrings(std::string languageId) {
    const std::string shown = firstAvailableLanguage(languageId);
    localizedTexts = readTable(shown);
    Ui::preferCjkForms(cjkFormsOf(shown));
    // Stores the code that was asked for, not the one shown. An empty code therefore stays empty
    // and goes on following the device's language.
    GameData::Instance()->SetPlayerLanguage(languageId);

    // Read anew with each load, as the chosen file is, so that both come from the same content.
    const Table english = readTable(kEnglish);
    const int apiLevel = Utils::GetSDKLevel();
    // A level below 1 does not count as an old system.
    const bool needsAsciiNotifications = apiLevel >= 1 && apiLevel <= kLastAsciiOnlyApiLevel;
    for (auto& [key, translation] : localizedTexts) {
        if (languageId == "x") {
            translation = "XXXX";
        } else if (languageId == "string") {
            translation = key;
        }
        // Comes after the two checking modes and overrides them, so on an old system these keys
        // read as English even under "x". The English text is stripped as well, as it may hold
        // characters beyond ASCII.
        if (needsAsciiNotifications && Utils::isInArray(key, kNotificationKeys)) {
            translation = asciiOnly(english.valueOr(key));
        } else if (translation.empty()) {
            translation = english.valueOr(key);
        }
    }
}

void Localizer::setLangCmd(const std::string& args) {
    // The table must be in place before the menu is rebuilt, because labels look up their texts
    // when they are created.
    loadStrings(args);
    TransitionManager::request("MainMenu");
}

}  // namespace corvane
