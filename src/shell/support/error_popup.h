#pragma once

#include <string>

#include "engine/core/callback.h"

namespace corvane {

class PopupHandler;

struct ErrorPopup {
    std::string header;
    std::string message;
    /// Three numbers with dots between them. It is shown under the message, and is what the report button sends.
    std::string code;
    /// Goes into the report, and is not shown.
    std::string details;
    bool showsCode = true;
    std::string popupTitle = "Popup";
    std::string okButton;
    /// The back button is hidden, so this label is only kept on it.
    std::string backButton;
    Callback<> ok;
};

/// Shows an error with an ok and a report button, on a popup that has an `ErrorReporting`. Neither the buttons nor the
/// back key close it: that is up to the ok action.
void showErrorPopup(PopupHandler& popup, ErrorPopup error);

}  // namespace corvane
