#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class PopupHandler;
class Sprite;

/// The report button of the error popup beside it. It posts a short technical report; offline, without an address or
/// after a failure it offers to copy the report instead.
class ErrorReporting : public Component {
public:
    static void describe(Type<ErrorReporting>& type);

    void ReportIssue(const std::string& ErrorCode, const std::string& AdditionalData);
    /// Base64 of lines "name=value".
    std::string BuildReportData() const;
    void CopyToClipBoard();
    void HideAdditionalButton();

private:
    void onEnable() override;
    void onDisable() override;

    Routine post(std::string address);
    void showSent();
    void ChangePopup();
    void ChangePopupBack();

    /// The button's picture once the report has been sent.
    AssetRef<Sprite> DisabledButtonSourceImage;

    Ref<PopupHandler> PopupHandlerRef;
    bool HasBeenReported = false;
    std::string ErrorCodeToReport;
    std::string AdditionalDataToReport;

    std::string OriginalPopupText;
    std::string OriginalOkButtonText;
    Callback<> OriginalOkButtonAction;

    Color OriginalAdditionalButtonImageComponentColor;
    AssetRef<Sprite> OriginalDisabledButtonTopImageSourceImage;
    Color OriginalAdditionalButtonTextColor;
};

}  // namespace corvane
