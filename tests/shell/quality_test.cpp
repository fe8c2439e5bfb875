/*
 * Checks how the device's graphics name and processor data are turned into a quality tier, and
 * what the tier changes: frame cap, screen size and effects. The graphics name has to be steered
 * before CalculateQualitySettings, which reads it.
 */
#include <filesystem>

#include "engine/render/screen.h"
#include "services/device/device_service.h"
#include "shell/device/cpu_info.h"
#include "shell/device/quality_manager.h"
#include "support/game_test.h"

namespace corvane {
namespace {

using Quality = GameTest;

TEST_F(Quality, TheTierFollowsTheGraphicsName) {
    // A higher model number does not mean a higher tier: 418 gives 2 but 506 gives 1. A name
    // without a number, or with one too large for an integer, gives 0.
    const std::pair<const char*, int> cases[]{
        {"Adreno (TM) 320", 0}, {"Adreno 330", 1},    {"Adreno 405", 0}, {"Adreno 506", 1},
        {"Adreno 418", 2},      {"Mali-G72 MP3", 2},  {"Mali-G51", 1},   {"Mali-G31", 0},
        {"Mali-T720", 1},       {"Mali-T760 MP8", 2}, {"Mali-400", 0},   {"NVIDIA GeForce", 1},
        {"NVIDIA Tegra", 2},    {"PowerVR 8320", 0},  {"Adreno", 0},     {"Adreno 99999999999", 0},
    };
    for (const auto& [name, tier] : cases) EXPECT_EQ(QualityManager::tierOf(name), tier) << name;
}

TEST_F(Quality, ADesktopGetsTheHighestTier) {
    QualityManager::CalculateQualitySettings();
    EXPECT_EQ(QualityManager::GetSelectedQuality(), 2);
    EXPECT_EQ(Time::frameCap(), 30);
}

TEST_F(Quality, TheLowestTierHalvesTheScreenOnceAndDropsEffects) {
    Screen::setDisplaySize(3840, 2160);
    Services::steer("device", "graphics", "Mali-400");
    const Ref<SceneObject> effects = spawn("{tag: Planet_FX}");
    QualityManager::CalculateQualitySettings();
    // The repeat must not halve again: 3840 by 2160 becomes 1920 by 1080 and stays there.
    QualityManager::CalculateQualitySettings();
    EXPECT_EQ(Screen::size(), Vec2(1920, 1080));
    EXPECT_EQ(Time::frameCap(), 25);
    EXPECT_FALSE(effects->isActive());

    QualityManager::SetLowResolution(true);
    // Low resolution halves what the tier left, to 960 by 540, and also just once.
    QualityManager::SetLowResolution(true);
    EXPECT_EQ(Screen::size(), Vec2(960, 540));
}

TEST_F(Quality, MenuEffectsForFastDevicesComeOnAboveTheLowestTier) {
    for (const auto& [graphics, tier] : {std::pair{"Mali-400", 0}, {"Mali-G51", 1}, {"Mali-G72 MP3", 2}}) {
        Services::steer("device", "graphics", graphics);
        QualityManager::CalculateQualitySettings();
        ASSERT_EQ(QualityManager::GetSelectedQuality(), tier);
        // Both children start inactive, so being active later proves that the component switched
        // them on.
        const Ref<SceneObject> menu = spawn(
            "{AdjustingMenuEffectsToPerformance: {EffectsOnlyForHighPerformance: [./Sparks, ./Glow]}, "
            "children: [{name: Sparks, active: false}, {name: Glow, active: false}]}");
        runFrames();
        EXPECT_EQ(menu->findChild("Sparks")->isActiveSelf(), tier > 0) << tier;
        EXPECT_EQ(menu->findChild("Glow")->isActiveSelf(), tier > 0) << tier;
        destroyNow(menu);
    }
}

TEST_F(Quality, AProcessorFileThatCannotBeReadIsLoggedAndTheDeviceAnswersInstead) {
    constexpr auto kFirstFrequency = "/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq";
    const bool isReadable = std::filesystem::exists(kFirstFrequency);
    const CPUInfo::InfoData& info = CPUInfo::Info();
    EXPECT_GT(info.CPUCount, 0);
    // Whether the file exists depends on the machine running the test, so the log entry is
    // expected exactly when it is absent.
    EXPECT_EQ(wasLogged(std::string("SequencedTrials EXC (don't worry): Could not read ") + kFirstFrequency),
              !isReadable);
    // Widened before multiplying: 2400 megahertz is 2,400,000,000 hertz, more than a 32-bit
    // integer holds.
    if (!isReadable) EXPECT_EQ(info.CPUFreqHz, std::int64_t{service<DeviceService>().processorMegahertz()} * 1'000'000);
}

}  // namespace

}  // namespace corvane
