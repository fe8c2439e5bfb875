#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

/// The words of one script line, taken from either end. Double quotes join words, and a word that starts with `#`
/// begins a comment. Whatever is missing or malformed throws std::invalid_argument, saying what was expected.
class Words {
public:
    explicit Words(std::string_view line);

    bool empty() const { return words.empty(); }

    std::string take(std::string_view what);
    /// Takes the next word only if it is this one.
    bool takeIf(std::string_view word);
    float takeNumber(std::string_view what);
    float takeLastNumber(std::string_view what);
    /// Takes a final "KEYWORD NUMBER", such as "within 30", if the line ends with one.
    std::optional<float> takeSuffix(std::string_view keyword);
    /// All that is left, joined by blanks, so that names need no quotes.
    std::string takeRest(std::string_view what);
    /// The words before the first of the given ones, which is then the next word.
    std::string takeUntil(std::initializer_list<std::string_view> stops, std::string_view what);
    void expectEnd() const;

private:
    std::deque<std::string> words;
};

}  // namespace corvane
