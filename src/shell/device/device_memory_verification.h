#pragma once

#include "engine/scene/bound_event.h"
#include "engine/scene/component.h"

namespace corvane {

/// Tells the loading gate whether the device has enough memory. All sizes are in megabytes.
class DeviceMemoryVerification : public Component {
public:
    static void describe(Type<DeviceMemoryVerification>& type);

    static Ref<DeviceMemoryVerification> Instance() { return findAny<DeviceMemoryVerification>(); }

    /// Only the first call acts.
    void CheckMemoryRequirementsForUserDevice(int memoryRequirement);
    bool IsRequirementsMet() const { return isRequirementsMet; }
    void CheckDeviceMemorySize();
    void CloseApplication();

private:
    int minimumMemoryRequirements = 0;
    /// Keeps the minimum above in place of the remote one.
    bool forceMemoryRequirements = false;
    BoundEvent<> OnInsufficientMemory;

    int currentDeviceMemorySize = 0;
    bool isRequirementsMet = false;
    bool isRequirementCalculate = false;
};

}  // namespace corvane
