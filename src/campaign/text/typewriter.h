#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

class Button;
class Text;

/// Types a label's text character by character, on game time. Writing straight into the label starts typing too.
/// With a confirm button it pauses after each sentence.
class Typewriter : public Component {
public:
    static void describe(Type<Typewriter>& type);

    /// Clears the label and types the text from the start.
    virtual void setText(std::string text);
    /// Has whatever stands in the label typed again.
    void reset() { _oldText.clear(); }
    /// Whether the whole text stands.
    bool isReady() const { return _isReady; }
    const std::string& getText() const { return _oldText; }
    /// Goes on after a pause, or completes the sentence that is being typed.
    void confirmed();

    Ref<Text> targetText;
    int charsPerSecond = 50;
    bool SoundEnabled = false;
    /// Called each time a text has been typed to its end.
    Callback<> onCompletionEnded;

protected:
    void onCreate() override;
    void onLateUpdate() override;

private:
    bool isAtStop() const;
    void typeOn();
    void advance();

    /// Optional.
    Ref<Button> confirmButton;

    std::string _oldText;
    /// The real time at which the text was set.
    float _sanityCheck = 0;
    bool _waiting = true;
    bool _isReady = false;
    float _charsNow = 0;
};

}  // namespace corvane
