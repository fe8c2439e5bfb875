/*
 * Edits a line of text, with the field that has the keys kept in the run state, so at most one is
 * edited at a time. Keys go through setText, which cuts, stores, shows and then reports the text.
 * The label, caret and placeholder are set only in show, which therefore has to follow a change of
 * text or focus.
 */
#include "engine/ui/input_field.h"

#include "engine/core/run_state.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"

namespace corvane {
namespace {

struct Focus {
    Ref<InputField> field;
};

}  // namespace

void InputField::describe(Type<InputField>& type) {
    type.base<Control>();
    DESCRIBE_FIELDS(type, _text, _label, _placeholder, characterLimit, onChanged, onEndEdit);
    DESCRIBE_METHODS(type, setText, beginEditing);
}

Ref<InputField> InputField::focused() { return runState<Focus>().field; }

void InputField::setText(std::string value) {
    if (characterLimit > 0) value = substring(value, 0, characterLimit);
    // Compared after the cut, so typing into a full field raises nothing: with a limit of 5,
    // "hellox" is cut back to "hello".
    if (value == _text) return;
    _text = value;
    show();
    onChanged(std::move(value));
}

void InputField::beginEditing() {
    if (!isUsable() || focused().get() == this) return;
    // The old field must end before the focus moves, as endEditing does nothing for a field
    // without it.
    if (focused()) focused()->endEditing();
    runState<Focus>().field = this;
    show();
}

void InputField::endEditing() {
    if (focused().get() != this) return;
    runState<Focus>().field = nullptr;
    show();
    onEndEdit(_text);
}

void InputField::readKeys() {
    if (Input::wasPressed(Key::Backspace, true)) setText(substring(_text, 0, std::max(0, length(_text) - 1)));
    std::string typed = Input::typedText();
    // Drops control characters. Taken as unsigned, bytes from 128 up are kept.
    std::erase_if(typed, [](unsigned char byte) { return byte < ' '; });
    if (!typed.empty()) setText(_text + typed);
    // Comes last, so that onEndEdit gets what was typed in the same frame.
    if (Input::wasPressed(Key::Enter) || Input::takeBackPress()) endEditing();
}

void InputField::onPointerClick(const PointerEvent&) { beginEditing(); }

void InputField::onDisable() {
    Control::onDisable();
    // Being disabled drops the focus without raising onEndEdit.
    if (focused().get() == this) runState<Focus>().field = nullptr;
}

void InputField::show() {
    if (_placeholder) _placeholder->setEnabled(_text.empty());
    if (!_label) return;
    _label->setMarkup(false);
    _label->setText(_text);
    _label->setCaretShown(focused().get() == this);
}

}  // namespace corvane
