#pragma once

#include <vector>

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class Skill;
class SkillCategory;
class Text;

/// The badge that counts how many skills of some categories have the cards for an upgrade.
class SkillsNotificationHandler : public Component {
public:
    static void describe(Type<SkillsNotificationHandler>& type);

    /// Walks the whole catalogue: not for every frame.
    void UpdateNotificationStatus();
    /// Locked skills count too.
    static bool isAvailableForUpgrade(const Skill& skill);

private:
    void onEnable() override { UpdateNotificationStatus(); }
    void onStart() override { UpdateNotificationStatus(); }

    Ref<Text> SkillsCountText;
    Ref<SceneObject> NotificationObject;
    std::vector<AssetRef<SkillCategory>> skillCategory;
};

}  // namespace corvane
