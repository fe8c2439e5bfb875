#pragma once

#include <string_view>

namespace corvane {

class Text;

/// Shows as much of a text from outside the game as its label's rectangle holds at the label's smallest size, ending
/// in "…" where it is cut, so that a text of any length, or a word longer than a line, stays inside its box. The
/// layout is settled first, so that the label has its size.
void showWithinItsBox(Text& label, std::string_view text);

}  // namespace corvane
