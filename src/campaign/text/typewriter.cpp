/*
 * Reveals a stored text in a label bit by bit, with the label itself as the record of how far
 * typing has come. Each late update compares the two and either reports completion or adds
 * characters. With a confirm button, typing holds at a stop until confirmed or the time limit
 * clears _waiting.
 */
#include "campaign/text/typewriter.h"

#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/audio/audio_manager.h"

namespace corvane {
namespace {

constexpr std::string_view kStops = ".!";
/// Real seconds after which a text no longer pauses.
constexpr float kPatience = 10;

}  // namespace

void Typewriter::describe(Type<Typewriter>& type) {
    DESCRIBE_FIELDS(type, targetText, charsPerSecond, confirmButton, SoundEnabled);
    DESCRIBE_STATE(type, _oldText, _isReady);
    DESCRIBE_METHODS(type, confirmed, reset);
}

void Typewriter::onCreate() {
    if (!confirmButton) return;
    confirmButton->onClick.add(this, &Typewriter::confirmed);
    confirmButton->object().setActive(false);
}

void Typewriter::setText(std::string text) {
    _oldText = std::move(text);
    targetText->setText("");
    _sanityCheck = Time::realNow();
    _isReady = false;
    _charsNow = 0;
}

void Typewriter::confirmed() {
    if (isAtStop()) {
        _waiting = false;
        return;
    }
    // The search starts after the shown part: with "Go. R" out of "Go. Run!" it finds the "!" and
    // shows everything.
    const std::size_t stop = _oldText.find_first_of(kStops, targetText->text().size());
    targetText->setText(stop == _oldText.npos ? _oldText : _oldText.substr(0, stop + 1));
    _charsNow = static_cast<float>(length(targetText->text()));
}

bool Typewriter::isAtStop() const {
    const std::string& shown = targetText->text();
    return !shown.empty() && kStops.find(shown.back()) != kStops.npos;
}

void Typewriter::onLateUpdate() {
    // A label that does not begin the stored text was written from outside and becomes the new
    // text. After reset the stored text is empty, so a non-empty label lands here too.
    if (!_oldText.starts_with(targetText->text())) setText(targetText->text());
    if (!_isReady) typeOn();
    // Must follow typeOn, where advance may have set the wait again.
    if (Time::realNow() - _sanityCheck > kPatience) _waiting = false;
}

void Typewriter::typeOn() {
    _isReady = targetText->text().size() == _oldText.size();
    setActiveIfAny(confirmButton, !_isReady);
    if (_isReady) {
        onCompletionEnded();
    } else if (!confirmButton || !_waiting || !isAtStop()) {
        advance();
    }
}

void Typewriter::advance() {
    // Fractions carry over: at 50 characters a second, a 0.01 s frame adds half a character.
    _charsNow += Time::delta() * static_cast<float>(charsPerSecond);
    const int count = roundToInt(_charsNow);
    // A confirmation lasts until it has brought a new character, which can take several frames.
    if (count > length(targetText->text())) _waiting = true;
    targetText->setText(substring(_oldText, 0, count));
    if (SoundEnabled && count <= length(_oldText)) playSound(SoundIds::SOUND_TYPEWRITER);
}

}  // namespace corvane
