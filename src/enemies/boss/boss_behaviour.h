#pragma once

#include <string>
#include <string_view>

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class BossAction;
class BossFightConfig;
class HealthHandler;
struct BossActionContainer;

/// Makes a boss, an elite or a guard run the actions of its table, one at a time, chosen by weight among those whose
/// conditions hold. Add it and set `BossFightConfig` in the same frame.
class BossBehaviour : public Component {
public:
    static void describe(Type<BossBehaviour>& type);

    /// What the unit's clips call. Dropped while no action runs.
    void AnimationEvent(const std::string& name);
    /// The action still counts as the running one, until the unit is found dead or frozen.
    void stopCurrentAction();
    /// None between actions.
    AssetRef<BossAction> runningAction() const;
    /// The table as text; with the actions' fields for the argument "detailed".
    std::string getBossActionsDescription(std::string_view argument) const;

    /// Replaced by a clone at the start.
    AssetRef<corvane::BossFightConfig> BossFightConfig;

private:
    void onStart() override;
    void onDisable() override;
    void onDestroy() override { abortCurrentAction(); }

    Routine selectActions();
    bool isFrozen() const;
    const BossActionContainer* chooseBossAction() const;
    void begin(const BossActionContainer& entry, SceneObject& hero);
    void abortCurrentAction();
    void clearCurrentAction() { currentBossAction = nullptr; }
    void logActions(const std::string& argument) const;

    /// An entry of the cloned table, which never changes.
    const BossActionContainer* currentBossAction = nullptr;
    Ref<HealthHandler> healthHandler;
    int actionsStarted = 0;
};

}  // namespace corvane
