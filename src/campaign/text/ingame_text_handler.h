#pragma once

#include "campaign/text/typewriter.h"
#include "shell/audio/sound_ids.h"

namespace corvane {

class UiRect;

/// The speech box over a unit, which types its text and hides after a while. Its template is Prefabs/Hud/SpeechBox.
class IngameTextHandler : public Typewriter {
public:
    static void describe(Type<IngameTextHandler>& type);

    /// For `time` seconds of game time; at 0 or less, until it is replaced or hidden. Repeating the text that is shown,
    /// with the same time, changes nothing, though its sound plays.
    void showText(std::string text, float time);
    void showText(std::string text) { showText(std::move(text), displayTime); }
    void showText(std::string text, float time, SoundIds sound);
    void showText(std::string text, SoundIds sound) { showText(std::move(text), displayTime, sound); }

    using Typewriter::setText;
    /// Replaces the text, typed or at once, and leaves the box and its time alone.
    void setText(std::string text, bool typewriter);
    void hideText();

    float displayTime = 7;

protected:
    void onCreate() override;
    void onLateUpdate() override;

private:
    void fitBoxToText();

    /// Optional.
    Ref<UiRect> textBase;

    float _displayTime = 0;
    float _showTime = 0;
    /// Between a `showText` and the hide; the box itself shows only while some of the text has been typed.
    bool _isShown = false;
    std::string _lastText;
};

}  // namespace corvane
