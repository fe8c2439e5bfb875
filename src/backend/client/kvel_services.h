#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/core/ref.h"

namespace corvane {

class ConfigurableSDKSettings;
class SocialSDK;

CORVANE_ENUM(LoginType, Initial, ContinueWithRemoteProfile, ContinueWithLocalProfile);

/// Something attached to the backend client with `SocialSDK::AttachService`. It lives as long as the client.
class IKvelService : public Tracked {
public:
    virtual void Initialize(SocialSDK& SDK) = 0;
};

class IKvelConnectionService {
public:
    virtual ~IKvelConnectionService() = default;

    /// Sets the client up and starts it, with a check-in once it has connected.
    virtual void Connect(int appId, const std::string& kvelServerAddres, int kvelServerPort) = 0;
    virtual void Connect(const ConfigurableSDKSettings& Settings) = 0;
};

class IKvelLoginService {
public:
    virtual ~IKvelLoginService() = default;

    virtual void LoginWithFacebook(LoginType type, const std::string& FacebookId) = 0;
};

}  // namespace corvane
