#pragma once

#include "engine/scene/component.h"

namespace corvane {

class DefaultConnectionService;
class PopupHandler;
class PopupHandlerGDPR;

/// The loading gate. It holds the loading screen until the device is online and has enough memory, remote
/// configuration and the backend are ready and consent is settled, and then loads the first real scene.
class LoadSceneChange : public Component {
public:
    static void describe(Type<LoadSceneChange>& type);

    bool isOnline() const;
    static bool checkRemoteConfigReady();
    /// For the memory check's event.
    void ShowLowMemoryPopup();

private:
    static constexpr float kvelResponseTimeOut = 40;

    void onCreate() override;
    void onUpdate() override;

    Routine connectionCheckDelay();
    void settleConsent();
    void showGDPRPopup();
    void leaveLoadingScreen();

    void CheckKVELErrors();
    void countBackendSilence();
    void holdForBackendError(DefaultConnectionService& connection);
    void retryBackend();

    Ref<PopupHandler> popupHandler;
    Ref<PopupHandlerGDPR> popupHandlerGDPR;
    /// Inactive until the gate is left.
    Ref<SceneObject> adsManager;

    bool connectionCheckDelayComplete = false;
    /// Seconds for which the backend manager has had no connection service.
    float kvelResponseTime = 0;
    bool socialManagerInitCalled = false;
    /// A backend error's popup is open.
    bool holdOnLoading = false;
    bool interstitialStateToSetAfterLoad = true;
    bool interstitialStateSet = false;
};

}  // namespace corvane
