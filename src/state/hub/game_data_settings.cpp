/*
 * Keeps the player's identity, options and consents in the profile, and passes some changes on to
 * the systems that depend on them. Some setters save the profile themselves, while others only
 * change it in memory and leave saving to the caller. The fades of the global volume are routines
 * run by the hub, and they share one handle so that just one of them moves the mixer at a time.
 */
#include "backend/game/kvel_manager.h"
#include "engine/audio/mixer.h"
#include "engine/scene/describe.h"
#include "services/analytics/analytics_service.h"
#include "services/services.h"
#include "shell/audio/audio_manager.h"
#include "shell/crash_reports/crash_report_helper.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/game_data.h"
#include "state/profile/player_data.h"
#include "state/wait_utils.h"
#include "ui/mission/ingame_action_panel.h"

namespace corvane {
namespace {

constexpr std::string_view kGlobalVolume = "GlobalVolume";
constexpr float kFadedOutDecibels = -60;
// Taken every 50 ms, which makes 100 decibels a second.
constexpr float kFadeOutStepDecibels = 5;
// Taken every 100 ms, which makes 200 decibels a second, twice as fast as fading out.
constexpr float kFadeInStepDecibels = 20;

}  // namespace

void GameDataSettings::describe(Type<GameDataSettings>& type) {
    DESCRIBE_FIELDS(type, AudioMixerRef, DefaultAudioMixerGlobalVolume);
}

const std::string& GameDataSettings::getPlayerName() const { return profile().playerName; }

// An unchanged name returns early, so the backend and the listeners hear only of real changes.
// Listeners are called last and already find the new name in the profile. Nothing is saved here.
void GameDataSettings::setPlayerName(std::string_view newPlayerName) {
    if (newPlayerName == getPlayerName()) return;
    profile().playerName = newPlayerName;
    CrashReportHelper::SetUserName(newPlayerName);
    // There may be no backend manager, in which case the name changes locally only.
    if (const auto backend = KVELManager::Instance()) backend->ChangeName(getPlayerName());
    PlayerNameChanged(getPlayerName());
}

int GameDataSettings::GetLastValidKVELAccountID() const { return profile().lastKVELValidAccountId; }

void GameDataSettings::SetLastKVELAccountID(int accountId) {
    // Keeps the last good id when a caller passes 0 or a negative one.
    if (accountId <= 0) return;
    profile().lastKVELValidAccountId = accountId;
    CrashReportHelper::SetKeyValue("KVEL_Account_ID", accountId);
}

const std::string& GameDataSettings::GetPlayerSocialNetworkID() const { return profile().playerSocialNetworkID; }

void GameDataSettings::SetPlayerSocialNetworkID(std::string_view newSocialNetworkID) {
    profile().playerSocialNetworkID = newSocialNetworkID;
    hub().savePlayerData();
}

const std::string& GameDataSettings::GetPlayerLastVerifiedSocialNetworkID() const {
    return profile().lastVerifiedSocialNetworkID;
}
// Does not save, unlike `SetPlayerSocialNetworkID`.
void GameDataSettings::SetPlayerLastVerifiedSocialNetworkID(std::string_view id) {
    profile().lastVerifiedSocialNetworkID = id;
}

bool GameDataSettings::isSoundEnabled() const { return profile().soundEnabled; }
bool GameDataSettings::isMusicEnabled() const { return profile().musicEnabled; }

void GameDataSettings::setSoundOptions(bool sound, bool music) {
    profile().soundEnabled = sound;
    profile().musicEnabled = music;
    // The call carries no values, so both options have to be in the profile before it.
    if (const auto audio = AudioManager::Instance()) audio->settingsChanged();
    hub().savePlayerData();
}

float GameDataSettings::GetMsxVolume() const { return profile().MsxVolume; }

// Out-of-range amounts are pulled to the nearest end: 1.3 becomes 1 and -0.2 becomes 0. Neither
// volume setter saves or notifies the audio manager.
void GameDataSettings::SetMsxVolume(float amount) { profile().MsxVolume = clamp01(amount); }

float GameDataSettings::GetSfxVolume() const { return profile().SfxVolume; }

void GameDataSettings::SetSfxVolume(float amount) { profile().SfxVolume = clamp01(amount); }

ControlsType GameDataSettings::getControlsType() const { return profile().controlsType; }

void GameDataSettings::setControlsType(ControlsType controlsType) {
    profile().controlsType = controlsType;
    hub().savePlayerData();
    const Ref<SceneObject> holder = SceneObject::findByName("IngameActionPanel");
    // The panel is looked up by its object's name, and without one the choice is just stored.
    // `updateLayout` takes no argument, so the profile is written first.
    if (const Ref<IngameActionPanel> panel = holder ? holder->find<IngameActionPanel>() : nullptr)
        panel->updateLayout();
}

bool GameDataSettings::GetPlayerBloodVisible() const { return profile().PlayerBloodVisible; }
void GameDataSettings::SetPlayerBloodVisible(bool state) { profile().PlayerBloodVisible = state; }

// Overwrites whatever the profile holds, including a choice made by the player. Without a remote
// value the result is false.
void GameDataSettings::LoadPlayerBloodDefaultVisibility() {
    SetPlayerBloodVisible(RemoteConfigManager::GetResourceAttribute("Player", "PlayerBloodDefaultVisibility", false));
}

const std::string& GameDataSettings::GetPlayerLanguage() const { return profile().language; }

void GameDataSettings::SetPlayerLanguage(std::string_view language) {
    profile().language = language;
    hub().savePlayerData();
}

// Gives a reference into the profile, so callers can change the setting through it but have to
// save it themselves.
bool& GameDataSettings::allowedNotifications() { return profile().allowedNotifications; }

bool GameDataSettings::GetGDPRPopupWasShown() const { return profile().GDPRPopupWasShown; }
void GameDataSettings::SetGetGDPRPopupWasShown(bool value) { profile().GDPRPopupWasShown = value; }
bool GameDataSettings::GetGDPRPersonalizedAds() const { return profile().GDPRPersonalizedAdsConsent; }
void GameDataSettings::SetGDPRPersonalizedAds(bool value) { profile().GDPRPersonalizedAdsConsent = value; }
bool GameDataSettings::GetGDPRAnalyticsAndSupport() const { return profile().GDPRAnalyticsAndSupportConsent; }

// Profile and service change together here, so consent should be changed through this method and
// not in the profile directly.
void GameDataSettings::SetGDPRAnalyticsAndSupport(bool value) {
    profile().GDPRAnalyticsAndSupportConsent = value;
    service<AnalyticsService>().setCollectionEnabled(value);
}

// The flags from here to the fades are plain profile values, and setting them does not save.
bool GameDataSettings::GetFirstTimeLaunchAnalyticsSent() const { return profile().FirstTimeLaunchAnalyticsSent; }
void GameDataSettings::SetFirstTimeLaunchAnalyticsSent(bool value) { profile().FirstTimeLaunchAnalyticsSent = value; }
bool GameDataSettings::GetFirstGameServicesLoginAsked() const { return profile().FirstGameServicesLoginAsked; }
void GameDataSettings::SetFirstGameServicesLoginAsked(bool value) { profile().FirstGameServicesLoginAsked = value; }
bool GameDataSettings::GetDoNotAutomaticallyAuthGameServices() const {
    return profile().DoNotAutomaticallyAuthGameServices;
}
void GameDataSettings::SetDoNotAutomaticallyAuthGameServices(bool value) {
    profile().DoNotAutomaticallyAuthGameServices = value;
}
bool GameDataSettings::GetUserCancelledAutoAuthGameServices() const {
    return profile().UserCancelledAutoAuthGameServices;
}
void GameDataSettings::SetUserCancelledAutoAuthGameServices(bool value) {
    profile().UserCancelledAutoAuthGameServices = value;
}

// A running fade is stopped even when fade-outs are disabled, and the volume then stays where that
// fade left it.
void GameDataSettings::FadeOutGlobalVolume() {
    AudioVolumeRoutine.stop();
    if (!GlobalFadeOutVolumeDisabled) AudioVolumeRoutine = hub().start(GlobalVolumeOff());
}

void GameDataSettings::FadeInGlobalVolume() {
    // Each routine counts from its own local volume, so two at once would overwrite each other's
    // levels.
    AudioVolumeRoutine.stop();
    AudioVolumeRoutine = hub().start(GlobalVolumeOn());
    GlobalFadeOutVolumeDisabled = false;
}

// From 0 decibels this takes 12 steps, about 600 ms. The last step may go below the limit: from
// -58 it sets -63.
Routine GameDataSettings::GlobalVolumeOff() {
    for (float volume = AudioMixerRef->level(kGlobalVolume); volume > kFadedOutDecibels;) {
        volume -= kFadeOutStepDecibels;
        AudioMixerRef->setLevel(kGlobalVolume, volume);
        co_await WaitUtils::Realtime::WaitFor50Ms;
    }
}

Routine GameDataSettings::GlobalVolumeOn() {
    for (float volume = AudioMixerRef->level(kGlobalVolume); volume < DefaultAudioMixerGlobalVolume;) {
        volume += kFadeInStepDecibels;
        // The cap keeps the last step from overshooting: with a default of -10, a fade from -60
        // sets -40, -20 and then -10. A level already at or above the default is left alone.
        AudioMixerRef->setLevel(kGlobalVolume, std::min(volume, DefaultAudioMixerGlobalVolume));
        co_await WaitUtils::Realtime::WaitFor100Ms;
    }
}

}  // namespace corvane
