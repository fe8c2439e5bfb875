#pragma once

#include <string>

#include "engine/ui/button.h"

namespace corvane {

class Text;

/// One line of text to type at the end of. Editing starts with a tap, and ends with Enter, the back key or a tap
/// elsewhere.
class InputField : public Control {
public:
    static void describe(Type<InputField>& type);

    /// The one being edited, if any.
    static Ref<InputField> focused();

    const std::string& text() const { return _text; }
    /// Cuts it to the limit, and raises `onChanged` if that is a change.
    void setText(std::string value);

    void beginEditing();
    void endEditing();
    /// Takes this frame's keys. The engine calls it for the focused field.
    void readKeys();

    void onPointerClick(const PointerEvent&) override;

    /// 0 is no limit.
    int characterLimit = 0;
    BoundEvent<std::string> onChanged;
    BoundEvent<std::string> onEndEdit;

private:
    void onEnable() override { show(); }
    void onDisable() override;
    void show();

    std::string _text;
    Ref<Text> _label;
    Ref<Text> _placeholder;
};

}  // namespace corvane
