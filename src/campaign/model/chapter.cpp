/*
 * Checks a chapter's data on load and refreshes its star requirement from remote config when the
 * active scene changes. Loading throws if there are no missions or fewer boss tables than boss
 * missions; spare tables are accepted.
 */
#include "campaign/model/chapter.h"

#include <algorithm>
#include <stdexcept>

#include "enemies/boss/boss_fight_config.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "level/mission/mission.h"
#include "shell/remote_config/remote_config_manager.h"

namespace corvane {

void Chapter::describe(Type<Chapter>& type) {
    DESCRIBE_FIELDS(type, StarsNeededToUnlock, Missions, BossFights, BackgroundMaterial, BackgroundGradientPalette);
}

void Chapter::onLoad() {
    if (Missions.empty()) throw std::runtime_error("a chapter needs Missions");
    if (std::ranges::count_if(Missions, &Mission::IsBossFight) > std::ssize(BossFights)) {
        throw std::runtime_error("a chapter needs one of BossFights for each boss mission");
    }
    Scenes::activeChanged().add(this, &Chapter::updateVariables);
}

void Chapter::updateVariables() {
    // The present value goes in as the last argument and is replaced by the result, so each
    // refresh starts from the one before.
    StarsNeededToUnlock = RemoteConfigManager::GetResourceAttribute("Chapter", name(), StarsNeededToUnlock);
}

}  // namespace corvane
