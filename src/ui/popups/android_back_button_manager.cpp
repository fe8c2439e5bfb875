/*
 * Keeps a stack of callbacks and hands its top to GameData after each change, so that
 * takeUnclaimedPress() needs to ask only the hub.
 */
#include "ui/popups/android_back_button_manager.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "state/game_data.h"

namespace corvane {

void AndroidBackButtonManager::onEnable() {
    Scenes::loaded().add(this, &AndroidBackButtonManager::ClearAndroidBackButton);
}

void AndroidBackButtonManager::onDisable() { Scenes::loaded().removeOwnedBy(*this); }

void AndroidBackButtonManager::SetAndroidBackButton(Callback<> action) {
    if (action) {
        AndroidBackButtonQue.push_back(std::move(action));
    } else if (!AndroidBackButtonQue.empty()) {
        AndroidBackButtonQue.pop_back();
    }
    RestoreTopAction();
}

void AndroidBackButtonManager::RemoveAndroidBackButton(const Callback<>& action) {
    const auto found = std::ranges::find(AndroidBackButtonQue.rbegin(), AndroidBackButtonQue.rend(), action);
    if (found == AndroidBackButtonQue.rend()) return;
    // A reverse iterator's base() lies one past its element, so stepping on first makes it land on
    // the found entry.
    AndroidBackButtonQue.erase(std::next(found).base());
    RestoreTopAction();
}

void AndroidBackButtonManager::RestoreTopAction() {
    if (const Ref<GameData> hub = GameData::Instance())
        hub->setAndroidBackButtonAction(AndroidBackButtonQue.empty() ? nullptr : AndroidBackButtonQue.back());
}

void AndroidBackButtonManager::ClearAndroidBackButton() {
    AndroidBackButtonQue.clear();
    // With the stack already empty, the null pops nothing and just clears the hub's action.
    SetAndroidBackButton(nullptr);
}

bool AndroidBackButtonManager::takeUnclaimedPress() {
    // The press is tested first, so the hub's action does not run on a frame without one.
    return Input::takeBackPress() && !GameData::Instance()->executeAndroidBackButtonAction();
}

}  // namespace corvane
