/*
 * Turns an error description into a popup whose ok action comes from the caller and whose extra
 * button hands the error's code and details to the `ErrorReporting` beside the popup.
 */
#include "shell/support/error_popup.h"

#include "engine/ui/button.h"
#include "shell/localization/localizer.h"
#include "shell/support/error_reporting.h"
#include "ui/popups/popup_handler.h"

namespace corvane {

void showErrorPopup(PopupHandler& popup, ErrorPopup error) {
    const Ref<ErrorReporting> reporting = popup.find<ErrorReporting>();
    // The code "2.403.90" adds the line "(error: 2.403.90)". Hiding it changes only the text, not
    // the report.
    if (error.showsCode) error.message += "\n(error: " + error.code + ")";

    popup.DisableAndroidBackButton();
    // The report action captures `error` by value, since it runs after this function has returned.
    popup.ShowPopup(
        {.headerText = error.header,
         .popupText = error.message,
         .popupTitle = error.popupTitle,
         .okButton = error.okButton,
         .backButton = error.backButton,
         .additionalButton = Localizer::text("REPORT_ISSUE"),
         .addAdditionalButton = true,
         .ok = error.ok,
         .additional = {reporting, [reporting, error] { reporting->ReportIssue(error.code, error.details); }}});
    popup.AutoCloseOnButtonClick = false;
    popup.BackButton->object().setActive(false);
}

}  // namespace corvane
