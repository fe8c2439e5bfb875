/*
 * Splits a script line into words once, in the constructor; the other methods then consume them
 * from the front or the back. A step therefore takes an optional ending first and the free text
 * after it. Failures go through `failExpecting`, whose exception type the script reader relies on
 * to add the line's place.
 */
#include "app/script/words.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/text.h"

namespace corvane {
namespace {

// The carriage return is here because `getline` leaves it on lines with Windows endings.
constexpr std::string_view kBlanks = " \t\r";

[[noreturn]] void failExpecting(std::string_view what, const std::string& found = {}) {
    throw std::invalid_argument("expected " + std::string(what) + (found.empty() ? "" : ", found '" + found + "'"));
}

float toNumber(const std::string& word, std::string_view what) {
    const std::optional<float> number = parseFloat(word);
    if (!number) failExpecting(what, word);
    return *number;
}

/// A JSON object is one word, up to the line's last brace, so that it keeps its quotes and blanks.
std::size_t endOfBareWord(std::string_view line, std::size_t begin) {
    const std::string_view rest = line.substr(begin);
    // Only `{"` opens an object. The search runs from the back, so nested braces stay inside, but
    // so does anything between two objects on one line.
    const std::size_t lastBrace = rest.starts_with("{\"") ? rest.rfind('}') : rest.npos;
    return lastBrace == rest.npos ? line.find_first_of(kBlanks, begin) : begin + lastBrace + 1;
}

}  // namespace

Words::Words(std::string_view line) {
    // `#` counts only where a word would begin: `a#b` stays one word.
    for (std::size_t at = line.find_first_not_of(kBlanks); at != line.npos && line[at] != '#';
         at = line.find_first_not_of(kBlanks, at)) {
        const bool isQuoted = line[at] == '"';
        const std::size_t begin = at + (isQuoted ? 1 : 0);
        const std::size_t end = isQuoted ? line.find('"', begin) : endOfBareWord(line, begin);
        if (isQuoted && end == line.npos) failExpecting("a closing quote");
        // For a last bare word `end` is `npos`; `substr` cuts the length at the line's end, and
        // the loop then stops. An empty pair of quotes gives an empty word.
        words.emplace_back(line.substr(begin, end - begin));
        at = isQuoted ? end + 1 : end;
    }
}

std::string Words::take(std::string_view what) {
    if (empty()) failExpecting(what);
    std::string word = std::move(words.front());
    words.pop_front();
    return word;
}

bool Words::takeIf(std::string_view word) {
    if (empty() || words.front() != word) return false;
    words.pop_front();
    return true;
}

float Words::takeNumber(std::string_view what) { return toNumber(take(what), what); }

float Words::takeLastNumber(std::string_view what) {
    if (empty()) failExpecting(what);
    const float number = toNumber(words.back(), what);
    words.pop_back();
    return number;
}

std::optional<float> Words::takeSuffix(std::string_view keyword) {
    // For `door within 30` the word before the last is `within`, so 30 is returned and `door` is
    // left. Once the keyword matches, a last word that is no number throws instead of giving
    // nothing.
    if (words.size() < 2 || words[words.size() - 2] != keyword) return std::nullopt;
    const float number = takeLastNumber("a number after '" + std::string(keyword) + "'");
    words.pop_back();
    return number;
}

std::string Words::takeRest(std::string_view what) {
    if (empty()) failExpecting(what);
    // The words are joined by single blanks, so longer runs of blanks outside quotes are not
    // preserved.
    return join(std::exchange(words, {}), " ");
}

std::string Words::takeUntil(std::initializer_list<std::string_view> stops, std::string_view what) {
    const auto stop = std::ranges::find_first_of(words, stops);
    // Fails both when no stop word is present and when nothing stands before it.
    if (stop == words.begin() || stop == words.end()) failExpecting(what, join(words, " "));
    const std::string taken = join(std::vector(words.begin(), stop), " ");
    words.erase(words.begin(), stop);
    return taken;
}

void Words::expectEnd() const {
    if (!empty()) failExpecting("the end of the line", words.front());
}

}  // namespace corvane
