/*
 * Gives shell tests a fixture that registers all types up front and offers shortcuts to the
 * manager templates and the game data.
 */
#pragma once

#include "app/all_types.h"
#include "engine/scene/templates.h"
#include "state/game_data.h"
#include "support/service_test.h"

namespace corvane {

class ShellTest : public ServiceTest {
protected:
    ShellTest() { registerAllTypes(); }

    /// Creates templates of Prefabs/Managers in the order given.
    static void addManagers(std::initializer_list<const char*> names) {
        for (const char* name : names) instantiate(loadTemplate(std::string("Prefabs/Managers/") + name));
    }

    // Needs an existing instance, since the pointer is dereferenced unchecked.
    static GameData& hub() { return *GameData::Instance(); }
};

}  // namespace corvane
