#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace corvane {

class DisableableButton;
class Text;
struct LiveEvent;

/// One event in the lobby: its name, what it asks, the time left, and the button that starts its match.
class LiveEventTile : public Component {
public:
    static void describe(Type<LiveEventTile>& type);

    void setEvent(std::shared_ptr<LiveEvent> shownEvent);
    void playPressed();

private:
    void onEnable() override;
    void onDisable() override;
    void showTimeLeft();
    Routine countDown();

    Ref<Text> title;
    Ref<Text> description;
    Ref<Text> timeLeft;
    Ref<DisableableButton> playButton;

    std::shared_ptr<LiveEvent> event;
};

}  // namespace corvane
