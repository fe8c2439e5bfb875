#pragma once

#include "combat/controls/controls_type.h"
#include "engine/scene/routine.h"
#include "state/hub/accessor_family.h"

namespace corvane {

class Mixer;

/// The player's name, accounts, options and consents.
class GameDataSettings : public AccessorFamily<GameDataSettings> {
public:
    static void describe(Type<GameDataSettings>& type);

    // Who the player is.

    const std::string& getPlayerName() const;
    /// A new name also goes to the backend.
    void setPlayerName(std::string_view newPlayerName);
    int GetLastValidKVELAccountID() const;
    /// Ignores ids below 1.
    void SetLastKVELAccountID(int accountId);
    /// Empty when logged out.
    const std::string& GetPlayerSocialNetworkID() const;
    /// Saves.
    void SetPlayerSocialNetworkID(std::string_view newSocialNetworkID);
    /// The account of the last download that was accepted.
    const std::string& GetPlayerLastVerifiedSocialNetworkID() const;
    void SetPlayerLastVerifiedSocialNetworkID(std::string_view id);

    // Options.

    bool isSoundEnabled() const;
    bool isMusicEnabled() const;
    /// Takes effect at once, and saves.
    void setSoundOptions(bool sound, bool music);
    /// 0..1.
    float GetMsxVolume() const;
    void SetMsxVolume(float amount);
    float GetSfxVolume() const;
    void SetSfxVolume(float amount);
    ControlsType getControlsType() const;
    /// Takes effect at once, and saves.
    void setControlsType(ControlsType controlsType);
    bool GetPlayerBloodVisible() const;
    void SetPlayerBloodVisible(bool state);
    void LoadPlayerBloodDefaultVisibility();
    /// Empty until one has been chosen.
    const std::string& GetPlayerLanguage() const;
    /// Saves.
    void SetPlayerLanguage(std::string_view language);
    bool& allowedNotifications();

    // Consents, and what has been asked once.

    bool GetGDPRPopupWasShown() const;
    void SetGetGDPRPopupWasShown(bool value);
    bool GetGDPRPersonalizedAds() const;
    void SetGDPRPersonalizedAds(bool value);
    bool GetGDPRAnalyticsAndSupport() const;
    /// Also switches the analytics service's collection.
    void SetGDPRAnalyticsAndSupport(bool value);
    bool GetFirstTimeLaunchAnalyticsSent() const;
    void SetFirstTimeLaunchAnalyticsSent(bool value);
    bool GetFirstGameServicesLoginAsked() const;
    void SetFirstGameServicesLoginAsked(bool value);
    bool GetDoNotAutomaticallyAuthGameServices() const;
    void SetDoNotAutomaticallyAuthGameServices(bool value);
    bool GetUserCancelledAutoAuthGameServices() const;
    void SetUserCancelledAutoAuthGameServices(bool value);

    // The volume of the whole game. Fades run in real time, and a new one stops the last.

    void FadeOutGlobalVolume();
    /// Also allows fade-outs again.
    void FadeInGlobalVolume();
    bool GlobalFadeOutVolumeDisabled = false;
    AssetRef<Mixer> AudioMixerRef;

    Event<const std::string&> PlayerNameChanged;

private:
    Routine GlobalVolumeOff();
    Routine GlobalVolumeOn();

    /// Decibels.
    float DefaultAudioMixerGlobalVolume = 0;
    RoutineHandle AudioVolumeRoutine;
};

}  // namespace corvane
