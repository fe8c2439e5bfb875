/*
 * Connects `Utils` to the device, the shop and the store: it shows system dialogs, quits, runs
 * guarded trials and restarts the restoring of purchases. A dialog goes through `showPopup`, which
 * keeps its button texts and actions in the run state, to the device service; `onPopupClosed` then
 * runs the action that fits the answer. One record serves the whole run, so a second dialog has to
 * wait until the first is closed.
 */
#include <filesystem>

#include "engine/scene/engine.h"
#include "services/device/device_service.h"
#include "services/services.h"
#include "services/store/store_service.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/notifications/push_notifications_manager.h"
#include "shop/store/shop_manager.h"
#include "state/debug.h"
#include "state/utils.h"

namespace corvane {
namespace {

struct NativePopup {
    bool nativePopupIsShowing = false;
    std::vector<std::string> buttons;
    std::vector<Callback<>> buttonActions;
    Callback<> dismissAction;
};

void onPopupClosed(std::optional<int> button) {
    // Emptied first, so that an action may show the next dialog.
    const NativePopup popup = std::exchange(runState<NativePopup>(), {});
    // A second report for the same dialog finds the record emptied and runs nothing.
    if (!popup.nativePopupIsShowing) return;
    if (button) {
        Debug::Log("Native popup " + popup.buttons.at(*button) + " clicked");
        popup.buttonActions.at (*button)();
    } else {
        Debug::Log("Native popup dismissed");
        popup.dismissAction();
    }
}

void showPopup(NativeDialog dialog, std::vector<Callback<>> buttonActions, Callback<> dismissAction) {
    if (Utils::isNativePopupShowing()) return;
    // Stored before the dialog is shown, so that the actions are in place however soon the answer
    // comes. The button texts are copied, as the dialog itself is moved away on the next line.
    runState<NativePopup>() = {true, dialog.buttons, std::move(buttonActions), std::move(dismissAction)};
    service<DeviceService>().showDialog(std::move(dialog), &onPopupClosed);
}

}  // namespace

void Utils::showNativePopup(std::string title, std::string message, std::string singleButtonText,
                            Callback<> singleButtonAction, Callback<> dismissAction) {
    showPopup({title, message, {singleButtonText}}, {singleButtonAction}, dismissAction);
}

void Utils::showNativePopup(std::string title, std::string message, std::string firstButtonText,
                            std::string secondButtonText, Callback<> firstButtonAction, Callback<> secondButtonAction,
                            Callback<> dismissAction) {
    showPopup({title, message, {firstButtonText, secondButtonText}}, {firstButtonAction, secondButtonAction},
              dismissAction);
}

bool Utils::isNativePopupShowing() { return runState<NativePopup>().nativePopupIsShowing; }

void Utils::ForceQuit() {
    // The notification manager may be absent; the session's end is then still sent before
    // quitting.
    if (PushNotificationsManager::Instance()) PushNotificationsManager::Instance()->OnQuit();
    AnalyticsManager::SendEvent("general_sessionEnd");
    Engine::quit();
}

int Utils::GetSDKLevel() { return service<DeviceService>().apiLevel(); }

bool Utils::attempt(const std::function<bool()>& trial) {
    try {
        // Only exceptions derived from `std::exception` count as a failed trial; anything else
        // thrown leaves `SequencedTrials` too.
        return trial();
    } catch (const std::exception& exception) {
        Debug::Log(std::string("SequencedTrials EXC (don't worry): ") + exception.what());
        return false;
    }
}

void Utils::repeatAutoRestore() {
    StoreService& store = service<StoreService>();
    std::error_code error;
    // With an error code, `exists` gives false instead of throwing, so a folder that cannot be
    // checked is treated as missing.
    if (store.cacheFolder().empty() || !std::filesystem::exists(store.cacheFolder(), error)) return;
    // This comes before the shop starts again, which would otherwise still meet the old
    // deliveries.
    store.forgetDeliveries();
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (shop && shop->IsInitialized()) shop->InitializeAgain();
}

}  // namespace corvane
