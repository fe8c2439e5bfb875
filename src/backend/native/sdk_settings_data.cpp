/*
 * Creates a settings record in the library and fills in certificate path, game version and device
 * identifier. The handle is wrapped before the setters run on it.
 */
#include "backend/native/sdk_settings_data.h"

#include "backend/native/native_functions.h"
#include "services/device/device_service.h"
#include "services/services.h"

namespace corvane {

SDKSettingsData SDKSettingsData::Construct() {
    SDKSettingsData record(native::NativeRecordFunctions::Native_CreateSDKSettingsData());
    record.SetServerCAPath(kCertificateFile);
    record.SetGameVersion(service<DeviceService>().applicationVersion());
    record.SetUDID(service<DeviceService>().uniqueIdentifier());
    return record;
}

}  // namespace corvane
