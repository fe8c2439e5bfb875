// The commands of the engine and the device: cameras, drawing, animation, time, popups and reports for the log.

#include <cstdlib>

#include "combat/camera/camera_main.h"
#include "devtools/console/console_arguments.h"
#include "devtools/console/console_manager.h"
#include "devtools/windows/kvel_debug_window.h"
#include "devtools/windows/memory_checker.h"
#include "devtools/windows/tolv_console.h"
#include "engine/animation/clip_player.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/content.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "services/device/device_service.h"
#include "services/services.h"
#include "shell/crash_reports/crash_report_helper.h"
#include "shell/device/cpu_info.h"
#include "shell/device/quality_manager.h"
#include "state/debug.h"
#include "state/utils.h"
#include "state/wait_utils.h"
#include "ui/menu/options/credits_panel.h"

namespace corvane {
namespace {

constexpr std::string_view kCameraError = "Console Command ERROR - no camera on scene: ";

/// The cameras that "1" to "4" select. The game's scenes have the first two; the others would be a separate camera
/// for the mission's HUD and one for shadows.
constexpr std::string_view kSelectableCameras[] = {"MainCamera", "UiCamera", "IngameUICamera", "ShadowPass"};

/// The name of the camera that the selector "1" to "4" picks; none for the main camera.
std::optional<std::string_view> selectedCameraName(const std::string& selector) {
    for (std::size_t index = 0; index < std::size(kSelectableCameras); ++index) {
        if (selector == toText(index + 1)) return kSelectableCameras[index];
    }
    return std::nullopt;
}

Ref<Camera> cameraOn(const Ref<SceneObject>& object) { return object ? object->find<Camera>() : nullptr; }

void popupButtonPressed() {}

}  // namespace

void ConsoleManager::logRevision() {
    Debug::Log(
        formatText("svnRev: {0} r.{1}", service<DeviceService>().applicationVersion(), SVNRevision::GetRevision()));
}

void ConsoleManager::turnOffCamera(const std::string& selector) {
    const std::optional<std::string_view> name = selectedCameraName(selector);
    const Ref<Camera> camera = name ? cameraOn(SceneObject::findByName(*name)) : CameraMain::main();
    if (!camera) return Debug::LogError(std::string(kCameraError) + std::string(name.value_or("the main camera")));
    cameraToTurnedOn = camera;
    camera->object().setActive(false);
}

/// A switched-off camera is not found by its name, so for "1" to "4" the one stored last wins over the selector.
void ConsoleManager::turnOnCamera(const std::string& selector) {
    const std::optional<std::string_view> name = selectedCameraName(selector);
    Ref<Camera> camera;
    if (!name) {
        camera = CameraMain::main();
    } else {
        camera = cameraToTurnedOn ? cameraToTurnedOn : cameraOn(SceneObject::findByName(*name));
    }
    if (!camera) return Debug::LogError(std::string(kCameraError) + std::string(name.value_or("the main camera")));
    cameraToTurnedOn = camera;
    camera->object().setActive(true);
}

void ConsoleManager::setLowQuality() { QualityManager::SetQualitySettings(QualityManager::LOW_QUALITY); }

void ConsoleManager::setHighQuality() { QualityManager::SetQualitySettings(QualityManager::HIGH_QUALITY); }

/// For finding what drawing costs. Nothing undoes it but a new scene.
void ConsoleManager::setUnlitMaterial() {
    objectsOnTheScreen.clear();
    skinnedObjectsOnTheScreen.clear();
    for (const Ref<MeshRenderer>& renderer : findEvery<MeshRenderer>()) {
        (renderer->isPosed() ? skinnedObjectsOnTheScreen : objectsOnTheScreen).push_back(renderer);
        for (int index = 0; index < renderer->materialCount(); ++index)
            renderer->material(index)->shader = Shader::Unlit;
    }
}

void ConsoleManager::turnOffAnimations() {
    animationsOfAllObjects = findEvery<ClipPlayer>();
    for (const Ref<ClipPlayer>& player : animationsOfAllObjects) player->setEnabled(false);
}

/// Those that were switched off, or all of the scene when none were.
void ConsoleManager::turnOnAnimations() {
    if (animationsOfAllObjects.empty()) animationsOfAllObjects = findEvery<ClipPlayer>();
    for (const Ref<ClipPlayer>& player : animationsOfAllObjects) {
        if (player) player->setEnabled(true);
    }
}

void ConsoleManager::setLowResolution() { QualityManager::SetLowResolution(true); }

void ConsoleManager::disableObject(const std::string& name) {
    const Ref<SceneObject> found = SceneObject::findByName(name);
    if (!found) return ConsoleArguments::refuse("disable", name, "the name of an active object");
    found->setActive(false);
}

/// The name search sees active objects only, so this cannot bring back what "disable" switched off.
void ConsoleManager::enableObject(const std::string& name) {
    const Ref<SceneObject> found = SceneObject::findByName(name);
    if (!found) return ConsoleArguments::refuse("enable", name, "the name of an active object");
    found->setActive(true);
}

/// Each use opens one more window.
void ConsoleManager::showBackendDebug() {
    const Ref<Camera> camera = CameraMain::main();
    if (!camera) return Debug::LogWarning("kveldebug: there is no main camera to show the window on");
    camera->object().add<KVELDebugWindow>();
}

/// 0, also for a text that is no number, stops the game's clock.
void ConsoleManager::setTimeScale(const std::string& text) {
    const float scale = getFloatFromArgs(text);
    if (scale < 0) return ConsoleArguments::refuse("timeScale", text, "a speed of 0 or more");
    Time::setScale(scale);
}

void ConsoleManager::setFrameRate(int framesPerSecond) {
    if (framesPerSecond < 1) return ConsoleArguments::refuse("fps", toText(framesPerSecond), "frames a second from 1");
    Time::setFrameCap(framesPerSecond);
}

/// As a crash would: the crash reporter hears of it, and the game ends at once, with nothing saved.
void ConsoleManager::crash(const std::string& text) {
    CrashReportHelper::Log("A crash was asked for from the developer console:", text);
    Debug::LogWarning("crash: the game brings itself down now");
    std::abort();
}

void ConsoleManager::showNativePopup() { start(showTestPopup(false)); }

void ConsoleManager::showTwoButtonPopup() { start(showTestPopup(true)); }

/// On the game's clock, so it waits while time stands still.
Routine ConsoleManager::showTestPopup(bool twoButtons) {
    co_await WaitUtils::General::WaitFor3000Ms;
    if (twoButtons) {
        Utils::showNativePopup("Test Title", "Lorem ipsum test message", "Yes", "No", &popupButtonPressed,
                               &popupButtonPressed, &popupButtonPressed);
    } else {
        Utils::showNativePopup("Test Title", "Lorem ipsum test message", "Ok", &popupButtonPressed,
                               &popupButtonPressed);
    }
}

void ConsoleManager::spawnMemoryChecker() { MemoryChecker::Spawn(); }

void ConsoleManager::logCpuInfo() {
    CPUInfo::PrintCPUInfo();
    const CPUInfo::InfoData& info = CPUInfo::Info();
    Debug::Log(formatText("cpuinfo: {0} processors at {1} Hz", info.CPUCount, info.CPUFreqHz));
}

/// Of the game's own files; a folder that is not there lists nothing.
void ConsoleManager::listDirectory(const std::string& path) {
    const std::vector<std::string> files = Content::list(trim(path));
    Debug::Log(formatText("dir {0}: {1} files\n{2}", path, files.size(), join(files, "\n")));
}

void ConsoleManager::logTextureMemory() {
    Debug::Log(formatText("texmem: textures are not counted apart; the game has taken {0} bytes in all",
                          service<DeviceService>().allocatedBytes()));
}

void ConsoleManager::showExplorer() {
    if (const Ref<TolvConsole> explorer = TolvConsole::WakeUp()) explorer->ShowConsole();
}

}  // namespace corvane
