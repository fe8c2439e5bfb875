/*
 * Reports an error from the popup's additional button, and falls back to the clipboard when the
 * report cannot be sent. `ReportIssue` stores the error and either posts it or goes straight to
 * `ChangePopup`. A successful post greys out the button, while a failed one ends in the same copy
 * offer. As these steps alter a popup that can be shown again, the original looks and actions are
 * kept in members and put back by `onDisable` or `ChangePopupBack`.
 */
#include "shell/support/error_reporting.h"

#include "backend/client/social_sdk.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/data/base64.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/device/device_service.h"
#include "services/http/http_service.h"
#include "services/services.h"
#include "shell/connectivity/internet_connection_manager.h"
#include "shell/localization/localizer.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shell/support/customer_support.h"
#include "ui/popups/popup_handler.h"

namespace corvane {
namespace {

constexpr Color kSentButton{0.3f, 0.3f, 0.34f, 1};
constexpr Color kSentLabel{0.72f, 0.72f, 0.72f, 1};

}  // namespace

void ErrorReporting::describe(Type<ErrorReporting>& type) { DESCRIBE_FIELDS(type, DisabledButtonSourceImage); }

// The handler must be on the same object. Without one, `ReportIssue` does nothing.
void ErrorReporting::onEnable() { PopupHandlerRef = find<PopupHandler>(); }

void ErrorReporting::onDisable() {
    if (!PopupHandlerRef || !PopupHandlerRef->AdditionalButton) return;
    PopupHandler& popup = *PopupHandlerRef;
    // Also when the popup closes while the report is still on its way.
    popup.AdditionalButton->setInteractable(true);
    // The saved colours and sprite are valid only after `showSent` has run. Restoring them without
    // it would put unset values on the button.
    if (!std::exchange(HasBeenReported, false)) return;
    popup.AdditionalButtonImage->setColor(OriginalAdditionalButtonImageComponentColor);
    popup.AdditionalButtonImage->sprite = OriginalDisabledButtonTopImageSourceImage;
    popup.AdditionalButtonText->setColor(OriginalAdditionalButtonTextColor);
}

void ErrorReporting::ReportIssue(const std::string& ErrorCode, const std::string& AdditionalData) {
    if (!PopupHandlerRef || ErrorCode.empty()) return;
    // Kept in members because `BuildReportData` reads them later, possibly only when the player
    // copies the report.
    ErrorCodeToReport = ErrorCode;
    AdditionalDataToReport = AdditionalData;

    const std::string address = RemoteConfigManager::GetResourceAttribute("ErrorHandling", "BlockReportURL", "");
    if (address.empty() || !InternetConnectionManager::Instance()->isConnected()) return ChangePopup();
    // Keeps a second press from posting again while the first report is on its way.
    PopupHandlerRef->AdditionalButton->setInteractable(false);
    PopupHandlerRef->AdditionalButtonText->setText("PLEASE WAIT...");
    start(post(address));
}

// Builds one "name=value" line per entry, such as "ec=2.403.90", and encodes the whole as Base64.
// The post and the clipboard both use this text. Without a backend client the ids and the country
// are left out, where the support page would send "0" for the ids.
std::string ErrorReporting::BuildReportData() const {
    using Support = TolvCustomerSupport;
    std::string report;
    const auto addLine = [&](std::string_view name, std::string_view value) {
        report += formatText("{0}={1}\n", name, value);
    };

    const Ref<SocialSDK> client = SocialSDK::Instance();
    if (client) addLine("appid", Support::GetAppId());
    addLine("gv", Support::GetGameVersion());
    addLine("ec", ErrorCodeToReport);
    if (client) {
        addLine("aid", Support::GetAccountID());
        addLine("did", Support::GetDeviceID());
        addLine("cc", client->CountryCode());
    }
    addLine("userId", Support::GetAnalyticsUserId());
    addLine("dm", escapeForUrl(Support::GetDeviceModel()));
    addLine("osn", Support::GetOsName());
    addLine("osv", Support::GetOsVersion());
    if (!AdditionalDataToReport.empty()) addLine("det", AdditionalDataToReport);
    return toBase64(report);
}

Routine ErrorReporting::post(std::string address) {
    // Shared, since the answer may come after the popup has closed and ended this routine.
    const auto answer = std::make_shared<std::optional<HttpResult>>();
    service<HttpService>().post(address, {{"Content-Type", "text/plain;charset=UTF-8"}}, BuildReportData(),
                                {this, [answer](HttpResult result) { *answer = result; }});
    while (!*answer) co_await nextFrame();

    // An answer with an HTTP error counts as not sent, just like a lost connection.
    if ((*answer)->isNetworkError || (*answer)->isHttpError) {
        ChangePopup();
    } else {
        showSent();
    }
}

// The originals are read before anything is changed, and the flag then tells `onDisable` to put
// them back. The button stays off as `ReportIssue` left it, so a report that got through is not
// sent twice from the same showing.
void ErrorReporting::showSent() {
    Image& image = *PopupHandlerRef->AdditionalButtonImage;
    Text& label = *PopupHandlerRef->AdditionalButtonText;
    OriginalAdditionalButtonImageComponentColor = image.color();
    OriginalDisabledButtonTopImageSourceImage = std::exchange(image.sprite, DisabledButtonSourceImage);
    OriginalAdditionalButtonTextColor = label.color();
    image.setColor(kSentButton);
    label.setColor(kSentLabel);
    label.setText("REPORT SENT");
    HasBeenReported = true;
}

// Turns the error popup into a copy offer in place: ok becomes cancel, and the additional button
// copies the report. After a failed post that button is still off, so it is switched on first. The
// ok label, its action and the text are saved before they are overwritten.
void ErrorReporting::ChangePopup() {
    PopupHandler& popup = *PopupHandlerRef;
    popup.AdditionalButton->setInteractable(true);
    OriginalOkButtonText = popup.OkButtonText->text();
    OriginalOkButtonAction = popup.GetOnOkAction();
    OriginalPopupText = popup.PopupText->text();

    popup.AdditionalButtonText->setText(toUpper(Localizer::text("COPY_TO_CLIPBOARD")));
    popup.PopupText->setText(toUpper(Localizer::text("PLEASE_COPY_RECORD")));
    popup.OkButtonText->setText(toUpper(Localizer::text("BASE_BUILD_CANCEL")));
    popup.SetOnOkAction({this, &ErrorReporting::ChangePopupBack});
    popup.SetOnAdditionalAction({this, &ErrorReporting::CopyToClipBoard});
}

// Gives ok its first meaning back, such as retry or exit. The additional button is hidden instead
// of restored, so the copy offer cannot be opened again from here.
void ErrorReporting::ChangePopupBack() {
    PopupHandlerRef->OkButtonText->setText(OriginalOkButtonText);
    PopupHandlerRef->SetOnOkAction(OriginalOkButtonAction);
    PopupHandlerRef->PopupText->setText(toUpper(OriginalPopupText));
    HideAdditionalButton();
}

// Encodes the stored error afresh, so `ReportIssue` must have run before.
void ErrorReporting::CopyToClipBoard() { service<DeviceService>().setClipboard(BuildReportData()); }

void ErrorReporting::HideAdditionalButton() { PopupHandlerRef->AdditionalButton->object().setActive(false); }

}  // namespace corvane
