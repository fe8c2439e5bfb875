#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

class Button;

/// Opens the support page with what tells the player's account and device apart.
class TolvCustomerSupport : public Component {
public:
    void Initialize(std::string url) { SupportAddress = std::move(url); }
    /// Without an address, the bare query goes to the device, which opens only web and mail addresses.
    void OpenSupportSite() const;

    /// These three are "0" while there is no backend client.
    static std::string GetAppId();
    static std::string GetAccountID();
    static std::string GetDeviceID();
    static std::string GetAnalyticsUserId();
    static std::string GetDeviceModel();
    static std::string GetOsName() { return "android"; }
    static std::string GetOsVersion();
    static std::string GetStoreID();
    static std::string GetGameVersion();

private:
    std::string SupportAddress = "https://spacecorvane.example/support";
};

/// Has the `TolvCustomerSupport` beside it open the page that remote configuration names.
class SupportButton : public Component {
public:
    static void describe(Type<SupportButton>& type);

    void SupportButtonClicked();
};

/// Has the button beside it open an address.
class OpenWebsite : public Component {
public:
    static void describe(Type<OpenWebsite>& type);

    void OpenDataURL();

private:
    void onCreate() override;

    Ref<Button> button;
    std::string websiteURL;
};

}  // namespace corvane
