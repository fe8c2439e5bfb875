/*
 * Sends the player to web pages: a support page whose query carries the account, device and
 * version, or a fixed address set on the component. For support, the button first hands over the
 * address from the remote configuration and then has `TolvCustomerSupport` build the query. The
 * static getters need no instance, and error reports use them for the same values.
 */
#include "shell/support/customer_support.h"

#include "backend/client/social_sdk.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "services/device/device_service.h"
#include "services/http/http_service.h"
#include "services/services.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/utils.h"

namespace corvane {
namespace {

// Takes the getter as a member pointer, so that the three ids share one check for a missing
// client.
std::string backendId(int (SocialSDK::*id)() const) {
    const Ref<SocialSDK> client = SocialSDK::Instance();
    return toText(client ? (*client.*id)() : 0);
}

}  // namespace

std::string TolvCustomerSupport::GetAppId() { return backendId(&SocialSDK::AppID); }
std::string TolvCustomerSupport::GetAccountID() { return backendId(&SocialSDK::AccountID); }
std::string TolvCustomerSupport::GetDeviceID() { return backendId(&SocialSDK::DeviceID); }
std::string TolvCustomerSupport::GetAnalyticsUserId() { return AnalyticsManager::GetUserId(); }
std::string TolvCustomerSupport::GetDeviceModel() { return trim(service<DeviceService>().model()); }
std::string TolvCustomerSupport::GetOsVersion() { return service<DeviceService>().operatingSystem(); }
std::string TolvCustomerSupport::GetStoreID() { return toText(Utils::GetCurrentAppStore()); }
std::string TolvCustomerSupport::GetGameVersion() { return service<DeviceService>().applicationVersion(); }

// The format adds the "?" itself, so the address must not bring a query of its own. The device
// model and system version are escaped because they are free text, in which a space or an "&"
// would break the query.
void TolvCustomerSupport::OpenSupportSite() const {
    // Without an address from the remote configuration this is the bare query, which opens no page.
    service<DeviceService>().openAddress(
        formatText("{0}?appid={1}&aid={2}&did={3}&sid={4}&dm={5}&osn={6}&osv={7}&storeid={8}&gv={9}", SupportAddress,
                   GetAppId(), GetAccountID(), GetDeviceID(), GetAnalyticsUserId(), escapeForUrl(GetDeviceModel()),
                   GetOsName(), escapeForUrl(GetOsVersion()), GetStoreID(), GetGameVersion()));
}

void SupportButton::describe(Type<SupportButton>& type) { DESCRIBE_METHODS(type, SupportButtonClicked); }

void SupportButton::SupportButtonClicked() {
    const Ref<TolvCustomerSupport> support = find<TolvCustomerSupport>();
    if (!support) return;
    // Read at each click, so a configuration that arrives after the scene has loaded still counts.
    support->Initialize(RemoteConfigManager::GetResourceAttribute("Support", "SupportURL", ""));
    support->OpenSupportSite();
}

void OpenWebsite::describe(Type<OpenWebsite>& type) { DESCRIBE_FIELDS(type, websiteURL); }

// Relies on a `Button` on the same object, and adds its handler to whatever that button already
// does.
void OpenWebsite::onCreate() {
    button = find<Button>();
    button->onClick.add(this, &OpenWebsite::OpenDataURL);
}

void OpenWebsite::OpenDataURL() { service<DeviceService>().openAddress(websiteURL); }

}  // namespace corvane
