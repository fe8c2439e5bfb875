#pragma once

#include <vector>

#include "state/persistent.h"

namespace corvane {

/// The stack of what the back key does. Its top is the hub's back action, and every scene load empties it.
class AndroidBackButtonManager : public Persistent<AndroidBackButtonManager> {
public:
    /// Pushes the action; with none, pops the top one.
    void SetAndroidBackButton(Callback<> action);
    /// Takes that action off, the latest if it was pushed more than once, wherever it lies: what was pushed after it
    /// stays. Nothing when it is not there.
    void RemoveAndroidBackButton(const Callback<>& action);
    void ClearAndroidBackButton();
    /// Gives the hub the top action again, after a screen that held the back key for itself.
    void RestoreTopAction();

    /// For whatever reads the back key. Takes this frame's press, runs the hub's back action if there is one, and gives
    /// true when there is none, so that the reader should do its own thing.
    static bool takeUnclaimedPress();

private:
    void onEnable() override;
    void onDisable() override;

    std::vector<Callback<>> AndroidBackButtonQue;
};

}  // namespace corvane
