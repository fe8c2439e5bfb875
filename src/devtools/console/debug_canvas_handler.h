#pragma once

#include "engine/scene/component.h"

namespace corvane {

class PauseScreenHandler;

/// The buttons of the developer panel that the pause screen opens in development builds: progress cheats, and ways to
/// end the mission at once.
class DebugCanvasHandler : public Component {
public:
    static void describe(Type<DebugCanvasHandler>& type);

    void resetProgress();
    void unlockLevels(int levels);
    /// A card of every gear item, on each press.
    void unlockItems();
    void addCoins(int value);
    /// Exactly one player level.
    void levelUp();
    /// Losing kills the hero; winning wins the mission or match.
    void debugEndGame(bool success);
    void completeMissions();

private:
    /// The panel closes and the clock runs again first.
    void leavePanel();

    Ref<PauseScreenHandler> pauseScreen;
};

}  // namespace corvane
