#pragma once

#include "backend/native/base_data.h"

namespace corvane {

/// How the client connects. Times are in seconds. The library copies the record when it is handed over.
class SDKSettingsData : public BaseData {
public:
    using BaseData::BaseData;

    static constexpr auto kCertificateFile = "ca.pem";

    /// The library's defaults, with this game's version, this device's identifier and the certificate file.
    static SDKSettingsData Construct();

    SOCIAL_SETTINGS_FIELDS(CORVANE_RECORD_PROPERTY)
};

}  // namespace corvane
