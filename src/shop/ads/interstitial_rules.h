#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

/// What the two moments for an interstitial share: both come just after the menu has loaded, spare paying players, and
/// take their thresholds from the remote resource "AdsInterstitial" once the backend has told the player's country.
class InterstitialRule : public Component {
public:
    static void describe(Type<InterstitialRule>& type);

protected:
    virtual void applyRule() = 0;
    virtual void readRemoteValues() = 0;

    void onUpdate() override;

    bool isConfigured() const;
    bool isRightMoment(float timeSinceSceneLoad) const;
    static bool HasInterstitialAndCanShow();
    static void ShowInterstitial(const char* location);

private:
    /// Seconds of game time after the scene has loaded.
    float MaximumTimeToShow = 1;
    std::string SceneToShowIn = "MainMenu";
    bool wasResourcesLoaded = false;
};

/// One interstitial a run, on entering the menu. It belongs in that scene.
class FirstInterstitial : public InterstitialRule {
public:
    static void describe(Type<FirstInterstitial>& type) { type.base<InterstitialRule>(); }

private:
    void onCreate() override;
    void applyRule() override;
    void readRemoteValues() override;

    float sceneLoadTime = 0;
    int freqCapOverall = 10;
    bool menuActive = true;
    int menuActiveAfterSessions = 0;
};

/// An interstitial on coming back from a mission or the base. It counts the menu's loads, so it must outlive scenes.
class BackFromGameplayInterstitial : public InterstitialRule {
public:
    static void describe(Type<BackFromGameplayInterstitial>& type) { type.base<InterstitialRule>(); }

    /// Stays set until a load of the menu finds an interstitial to show.
    static bool& RequestShow();

private:
    void onStart() override;
    void onSceneLoaded(const std::string& scene);
    void applyRule() override;
    void readRemoteValues() override;
    bool isOpen() const;

    bool afterGameplayActive = true;
    int afterGameplayFreqCap = 10;
    int afterGameplayActiveAfterSessions = 1;
    int afterGameplayDisplayEachRuns = 1;
    int afterGameplayFirstSessionActivateAfter = 0;
    float scriptTimeSinceLevelLoad = 0;
    bool RequestLoadInterstitial = false;
};

}  // namespace corvane
