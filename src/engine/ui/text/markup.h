#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace corvane {

/// A stretch of text in one style, or one inline picture.
struct TextSpan {
    enum class Kind { Characters, Icon, Sprite };

    Kind kind = Kind::Characters;
    std::string content;  ///< The characters, the icon's name or the sprite's path.
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
};

/// Splits a text at its tags: `<color=#FF0000>`, `<size=40>` and `<b>` with their closing forms, `<icon=name>` and
/// `<sprite=path>`. Tag names ignore case. Anything else between angle brackets is ordinary text.
std::vector<TextSpan> parseMarkup(std::string_view text);

}  // namespace corvane
