#include "campaign/text/ingame_text_handler.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "shell/audio/audio_manager.h"

namespace corvane {
namespace {

constexpr float kBoxPadding = 10;

}  // namespace

void IngameTextHandler::describe(Type<IngameTextHandler>& type) {
    type.base<Typewriter>();
    DESCRIBE_FIELDS(type, textBase, displayTime);
    DESCRIBE_METHODS(type, hideText);
}

void IngameTextHandler::onCreate() {
    Typewriter::onCreate();
    if (!targetText->text().empty()) showText(targetText->text());
}

void IngameTextHandler::showText(std::string text, float time) {
    if (text == _lastText && time == _displayTime) return;
    _displayTime = time;
    _showTime = Time::now();
    _isShown = true;
    targetText->setText(text);
    _lastText = std::move(text);
    reset();
}

void IngameTextHandler::showText(std::string text, float time, SoundIds sound) {
    playSound(sound);
    showText(std::move(text), time);
}

void IngameTextHandler::setText(std::string text, bool typewriter) {
    if (typewriter && text == _lastText) return;
    _lastText = std::move(text);
    setText(_lastText);
    if (!typewriter) targetText->setText(_lastText);
}

void IngameTextHandler::hideText() {
    setText("", true);
    _isShown = false;
    if (!textBase) return;
    textBase->setWidth(0);
    textBase->object().setActive(false);
}

void IngameTextHandler::onLateUpdate() {
    Typewriter::onLateUpdate();
    if (textBase && _isShown) fitBoxToText();
    if (_displayTime > 0 && Time::now() > _showTime + _displayTime) {
        _displayTime = 0;
        hideText();
    }
}

void IngameTextHandler::fitBoxToText() {
    // The plate reaches beyond the box on either side, so an empty box would still leave a dark pill over the unit.
    const bool hasText = !targetText->text().empty();
    textBase->object().setActive(hasText);
    if (!hasText) return textBase->setWidth(0);
    // The label takes its width from its text only when the layout runs.
    Ui::settleLayout();
    textBase->setWidth(targetText->uiRect().width() + kBoxPadding);
}

}  // namespace corvane
