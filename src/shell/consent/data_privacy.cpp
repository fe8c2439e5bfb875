/*
 * Two small components for the data page: a click requests its address from the analytics service,
 * which answers through one of two callbacks, and the label is composed whenever its object is
 * enabled.
 */
#include "shell/consent/data_privacy.h"

#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/analytics/analytics_service.h"
#include "services/device/device_service.h"
#include "services/services.h"
#include "shell/localization/localizer.h"
#include "state/debug.h"

namespace corvane {
namespace {

constexpr auto kDataHolder = "TOLVEN";

void openPage(const std::string& address) { service<DeviceService>().openAddress(address); }

void warnOfFailure(const std::string& reason) {
    Debug::LogWarning(formatText("Failed to get data privacy page URL: {0}", reason));
}

}  // namespace

void DataPrivacyButton::onCreate() { find<Button>()->onClick.add(this, &DataPrivacyButton::OpenDataURL); }

// Both callbacks are free functions, so a late answer does not touch this component.
void DataPrivacyButton::OpenDataURL() { service<AnalyticsService>().requestPrivacyPage(&openPage, &warnOfFailure); }

void DataPrivacyText::describe(Type<DataPrivacyText>& type) { DESCRIBE_FIELDS(type, textID); }

void DataPrivacyText::onEnable() { find<Text>()->setText(Localizer::text(textID) + ": " + kDataHolder); }

}  // namespace corvane
