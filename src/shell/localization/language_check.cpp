/*
 * Checks each supported language's file against the English one and gathers the problems as lines
 * of text. checkLanguageFiles reads the entries in file order, with doubled keys and line numbers
 * kept, and hands them to a FileCheck for keys, placeholders and glyphs. The checks append to one
 * shared list and do not stop at the first problem, so a single run shows them all.
 */
#include "shell/localization/language_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/core/text.h"
#include "engine/ui/ui.h"
#include "shell/localization/localizer.h"

namespace corvane {
namespace {

using Entries = std::vector<Localizer::Entry>;

/// "{0}", "{KEY}" and markup tags such as "<color=#{0}>", in order of appearance.
std::vector<std::string> placeholdersOf(std::string_view text) {
    std::vector<std::string> found;
    for (std::size_t open = text.find_first_of("{<"); open != text.npos; open = text.find_first_of("{<", open + 1)) {
        // A tag is taken whole, with any braces inside it: "<color=#{0}>Hi {1}</color>" gives
        // "<color=#{0}>", "{1}" and "</color>".
        const std::size_t close = text.find(text[open] == '{' ? '}' : '>', open);
        // An opening sign without its closing one ends the scan, and what was found before it is
        // kept.
        if (close == text.npos) break;
        found.emplace_back(text.substr(open, close - open + 1));
        open = close;
    }
    return found;
}

// Sorted, because a translation may put its placeholders in another order. Repeats are kept, so
// "{0} {0}" does not match "{0}".
std::string listed(std::vector<std::string> placeholders) {
    std::ranges::sort(placeholders);
    return placeholders.empty() ? "none" : join(placeholders, " ");
}

std::string codePoint(char32_t character) {
    return fmt::format("'{}' (U+{:04X})", fromCharacters({&character, 1}), static_cast<std::uint32_t>(character));
}

// The checks of one language's file. It holds the error list by reference, so the list must
// outlive it.
class FileCheck {
public:
    FileCheck(std::string code, std::vector<std::string>& errors) : code(std::move(code)), errors(errors) {}

    void keys(const Entries& entries, const Entries& english) {
        std::set<std::string, std::less<>> seen;
        std::set<std::string, std::less<>> englishKeys;
        for (const Localizer::Entry& entry : english) englishKeys.insert(entry.key);
        for (const Localizer::Entry& entry : entries) {
            if (!seen.insert(entry.key).second)
                report(entry.line, fmt::format("the key '{}' is there twice", entry.key));
            if (!englishKeys.contains(entry.key))
                report(entry.line, fmt::format("the key '{}' is not in English; run tools/sync-languages", entry.key));
        }
        for (const Localizer::Entry& entry : english) {
            if (!seen.contains(entry.key))
                report(0, fmt::format("the key '{}' is missing; run tools/sync-languages", entry.key));
        }
        const auto keyOf = [](const Localizer::Entry& entry) -> const std::string& { return entry.key; };
        // The order is compared only when both files have the same set of keys, as a missing or
        // foreign key would upset it anyway and has been reported above.
        if (seen == englishKeys && !std::ranges::equal(entries, english, {}, keyOf, keyOf))
            report(0, "the keys are not in English's order; run tools/sync-languages");
    }

    void placeholders(const Entries& entries, const Entries& english) {
        for (const Localizer::Entry& entry : entries) {
            const auto original = std::ranges::find(english, entry.key, &Localizer::Entry::key);
            // An empty text is not a mistake, since Localizer::loadStrings fills it with the
            // English one. A key that English lacks is left to the key check.
            if (entry.text.empty() || original == english.end()) continue;
            const std::string own = listed(placeholdersOf(entry.text));
            const std::string wanted = listed(placeholdersOf(original->text));
            if (own != wanted)
                report(entry.line,
                       fmt::format("'{}' has the placeholders {} where English has {}", entry.key, own, wanted));
        }
    }

    void glyphs(int line, std::string_view what, std::string_view text) {
        // Names each undrawable character once per text, however often it occurs there.
        std::set<char32_t> reported;
        for (const char32_t character : toCharacters(text)) {
            if (!Ui::hasGlyph(character) && reported.insert(character).second)
                report(line, fmt::format("{} has {}, which no font can draw", what, codePoint(character)));
        }
    }

    void report(int line, std::string_view problem) {
        const std::string file = "Localization/" + code + ".txt";
        errors.push_back(line ? fmt::format("{}:{}: {}", file, line, problem) : fmt::format("{}: {}", file, problem));
    }

private:
    std::string code;
    std::vector<std::string>& errors;
};

}  // namespace

std::vector<std::string> checkLanguageFiles() {
    std::vector<std::string> errors;
    const std::optional<Entries> english = Localizer::readEntries("en");
    if (!english) return {"Localization/en.txt: there is no such file, and English is every language's fallback"};

    std::set<std::string, std::less<>> checked;
    for (const LanguageName& language : Localizer::GetSupportedLocales().values()) {
        FileCheck check(language.ShortName, errors);
        // Checked in capitals, because the language list shows the name that way, and a capital
        // may lack a glyph that its small letter has.
        if (language.ShownInList) check.glyphs(0, "the name in the language list", toUpper(language.LocalName));
        // Two locales share "zhCN", whose file is checked once. The name check has to come before
        // this skip: the first of the two is not in the list, so the second one's name would
        // otherwise go unchecked.
        if (!checked.insert(language.ShortName).second) continue;

        const std::optional<Entries> entries = Localizer::readEntries(language.ShortName);
        if (!entries) {
            check.report(0, "there is no such file");
            continue;
        }
        // English passes through here as well, compared with itself, which still brings out its
        // doubled keys and undrawable characters.
        check.keys(*entries, *english);
        check.placeholders(*entries, *english);
        for (const Localizer::Entry& entry : *entries) check.glyphs(entry.line, "'" + entry.key + "'", entry.text);
    }
    return errors;
}

}  // namespace corvane
