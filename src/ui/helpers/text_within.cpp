#include "ui/helpers/text_within.h"

#include <string>

#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"

namespace corvane {
namespace {

/// Far more than any box of the game holds at its smallest size, so that the search shapes no more than this.
constexpr std::size_t kMostCharactersTried = 3000;
constexpr std::string_view kCut = "…";
/// As the layout's own, for sizes that are sums of many advances.
constexpr float kTolerance = 0.01f;

/// Every line inside the rectangle; a word longer than a line may be broken.
bool isWithin(const Text& label) {
    const Rect box = label.uiRect().rect().expanded(kTolerance);
    const Rect drawn = label.drawnArea();
    return drawn.x >= box.x && drawn.y >= box.y && drawn.xMax() <= box.xMax() && drawn.yMax() <= box.yMax();
}

}  // namespace

void showWithinItsBox(Text& label, std::string_view text) {
    Ui::settleLayout();
    const std::u32string characters = toCharacters(text);
    if (characters.size() <= kMostCharactersTried) {
        label.setText(std::string(text));
        if (isWithin(label)) return;
    }
    // The longest beginning that fits with the mark of the cut after it.
    std::size_t fits = 0;
    std::size_t tooLong = std::min(characters.size(), kMostCharactersTried) + 1;
    while (tooLong - fits > 1) {
        const std::size_t tried = fits + (tooLong - fits) / 2;
        label.setText(fromCharacters(std::u32string_view(characters).substr(0, tried)) + std::string(kCut));
        (isWithin(label) ? fits : tooLong) = tried;
    }
    label.setText(fromCharacters(std::u32string_view(characters).substr(0, fits)) + std::string(kCut));
}

}  // namespace corvane
