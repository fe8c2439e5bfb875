#pragma once

#include "engine/scene/component.h"
#include "rewards/xp/counting_sound.h"

namespace corvane {

class Image;
class Text;

/// The results screen's level bar, which counts the mission's XP in. It only reads the profile: the screen adds the XP
/// right after showing it.
class XpLevelProgressHandler : public Component {
public:
    static void describe(Type<XpLevelProgressHandler>& type);

    /// What the mission earns, also before the bar is first shown.
    int GetTotalXp() const;
    /// Call this before showing the bar.
    void SetLevelInformationBeforeAddXP(int level, int xpRest);

private:
    void onCreate() override;
    void readMultipliers() const;
    void onEnable() override;
    void onDisable() override { _expLoopSound.stop(); }
    void onUpdate() override;

    Routine count(int xp);
    void showGain(float xp);
    void setLevelProgress(int xp);
    void placeIndicator() const;
    void signalLevelUp();
    Routine scaleInLevel();

    Ref<Image> levelFillImage;
    /// Rides above the filled end of the bar.
    Ref<Image> progressIndicator;
    Ref<Text> playerXpText, currentLevelText, nextLevelText;
    /// Optional.
    Ref<Text> XpTextToUpdate;
    float ProgressAnimationTime = 1.5f;
    float EnabledDelay = 1.8f;

    mutable float _xpMultiplierForEnemies = 1;
    mutable float _xpMultiplierForObjectives = 1;
    mutable bool areMultipliersRead = false;
    int prevLevel = 1;
    int prevXpRest = 0;
    float _visualXpCounter = 0;
    float _visualXpTarget = 0;
    int _visualLevel = 0;
    bool Started = false;
    bool scaleIn = false;
    CountingSound _expLoopSound;
};

/// The level bar of a menu. It is drawn once, and does not follow later changes.
class XpBarUpdater : public Component {
public:
    static void describe(Type<XpBarUpdater>& type);

private:
    void onStart() override;

    Ref<Text> levelNumber;
    /// Optional.
    Ref<Text> nextLevelText;
    Ref<Image> progressImage;
};

}  // namespace corvane
