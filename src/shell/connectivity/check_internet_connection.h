#pragma once

#include "engine/scene/component.h"

namespace corvane {

class PopupHandler;

/// A scene's no-connection popup. Its template is Prefabs/Popups/NoConnection.
class CheckInternetConnection : public Component {
public:
    static void describe(Type<CheckInternetConnection>& type);

    /// False when nothing is shown: popups are off here, or the player is banned. `retryDelegate` runs after the retry
    /// button.
    bool showPopup(Callback<> retryDelegate = {});

    /// Shows the popup by itself whenever the game is found offline.
    bool checkConnectionInTheBackground = true;
    bool showNoConnectionPopup = true;

private:
    void onStart() override;
    void onUpdate() override;

    bool showInGamePopup(Callback<> retryAction);
    void retry();
    void reportOutage();

    Ref<PopupHandler> noConnectionPopup;

    bool _needToSendConnectionOffEvent = true;
    bool _showNativePopup = false;
};

}  // namespace corvane
