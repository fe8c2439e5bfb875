#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

class Button;
class Text;
class UiRect;

/// A tip that slides in from the left edge of the screen.
class TextBoxHandler : public Component {
public:
    static void describe(Type<TextBoxHandler>& type);

    /// `text` is a key.
    Routine displayTextDelayed(std::string text);
    void dismissText();

private:
    void onStart() override;

    Ref<UiRect> textBoxObj;
    Ref<Button> confirmButton;
    Ref<Text> textBoxText;
    float hiddenX = 0;
};

}  // namespace corvane
