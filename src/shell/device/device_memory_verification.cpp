/*
 * Compares the device's memory with a required minimum, once, and raises an event when it falls
 * short. The answer stays stored for later queries and reads as false until the check has run.
 */
#include "shell/device/device_memory_verification.h"

#include "engine/scene/describe.h"
#include "engine/scene/engine.h"
#include "services/device/device_service.h"
#include "services/services.h"

namespace corvane {

void DeviceMemoryVerification::describe(Type<DeviceMemoryVerification>& type) {
    DESCRIBE_FIELDS(type, minimumMemoryRequirements, forceMemoryRequirements, OnInsufficientMemory);
}

void DeviceMemoryVerification::CheckMemoryRequirementsForUserDevice(int memoryRequirement) {
    if (std::exchange(isRequirementCalculate, true)) return;
    CheckDeviceMemorySize();
    if (!forceMemoryRequirements) minimumMemoryRequirements = memoryRequirement;
    // Exactly the minimum is enough. The result is stored before the event fires, so a listener
    // that asks for it gets the new answer.
    isRequirementsMet = currentDeviceMemorySize >= minimumMemoryRequirements;
    if (!isRequirementsMet) OnInsufficientMemory();
}

void DeviceMemoryVerification::CheckDeviceMemorySize() {
    currentDeviceMemorySize = service<DeviceService>().memoryMegabytes();
}

void DeviceMemoryVerification::CloseApplication() {
    // Lets the next call of CheckMemoryRequirementsForUserDevice measure again.
    isRequirementCalculate = false;
    Engine::quit();
}

}  // namespace corvane
