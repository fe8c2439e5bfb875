/*
 * Hangs a seasonal head piece, and within a level a particle effect, on the character that carries
 * this component. The season is shared by all of them through the run state, and is set from the
 * remote configuration at start or by the console command. Both ways end in redecorate, which
 * removes the old pieces before it puts on new ones. From then on the update only waits for the
 * hero's death, to let the head piece fall.
 */
#include "combat/hero/deco_handler.h"

#include <algorithm>

#include "combat/health/health_handler.h"
#include "combat/hero/character_traits.h"
#include "engine/core/run_state.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "level/session/level_controller.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/console_command_manager.h"
#include "state/debug.h"

namespace corvane {
namespace {

struct Season {
    DecoType type = DecoType::DecoNone;
};

}  // namespace

void Decoration::describe(corvane::Type<Decoration>& type) {
    DESCRIBE_FIELDS(type, Type, HeadDecorationPrefab, ParticleDecorationPrefab, HeadPivotOffset, HeadScaleMultiplier,
                    HeadAdditionalRotation);
}

void DecoHandler::describe(Type<DecoHandler>& type) { DESCRIBE_FIELDS(type, Decorations, HeadBone); }

DecoType& DecoHandler::currentType() { return runState<Season>().type; }

// The last character to register it takes the command over: it alone changes at once, the others at their next start.
void DecoHandler::onCreate() {
    ConsoleCommandManager::RegisterConsoleCommand("deco", {this, &DecoHandler::changeDecoration},
                                                  "Change corvane or robot decoration");
}

void DecoHandler::onStart() {
    currentType() = static_cast<DecoType>(RemoteConfigManager::GetResourceAttribute("Player", "Decoration", 0));
    redecorate();
}

void DecoHandler::changeDecoration(const std::string& argument) {
    const std::optional<int> number = parseInt(argument);
    // Text that is not a number leaves the season and the pieces as they are.
    if (!number) return;
    currentType() = static_cast<DecoType>(*number);
    redecorate();
}

void DecoHandler::redecorate() {
    if (Scenes::active() == "BaseBuilding") return;
    // The exchange empties the field as the piece goes, so neither the update nor the next call
    // finds a destroyed object in it.
    destroy(std::exchange(runtimeHeadDeco, {}));
    destroy(std::exchange(runtimeParticleDeco, {}));
    const Ref<LevelController> level = LevelController::Instance();
    if (currentType() != DecoType::DecoNone) {
        const auto decoration = std::ranges::find(Decorations, currentType(), &Decoration::Type);
        // The old pieces are gone by now, so a type without an entry leaves the character bare.
        if (decoration == Decorations.end()) {
            Debug::LogError("No decoration of type " + enumName(currentType()) + " found!", object());
        } else {
            wear(*decoration);
            if (level && decoration->ParticleDecorationPrefab) {
                runtimeParticleDeco = instantiate(decoration->ParticleDecorationPrefab, object());
                runtimeParticleDeco->setLocalPosition({});
            }
        }
    }
    // This is the hero's health even when the robot wears the piece, so both lose theirs at his
    // death. Until it is found, the head piece stays on.
    if (level && level->player && !playerHealthHandler) playerHealthHandler = level->player->find<HealthHandler>();
}

void DecoHandler::wear(const Decoration& decoration) {
    Ref<SceneObject> head = HeadBone ? HeadBone : headOf(object());
    // The robot companion's model, and so its head, is made only as the robot is created.
    if (!head) head = object().findChild("**/Head");
    runtimeHeadDeco = instantiate(decoration.HeadDecorationPrefab, head);
    runtimeHeadDeco->setLocalPosition(decoration.HeadPivotOffset);
    runtimeHeadDeco->setLocalScale(Vec3::one() * decoration.HeadScaleMultiplier);
    runtimeHeadDeco->turnBy(decoration.HeadAdditionalRotation);
    // A worn piece must not collide with anything; its collider comes back on when it falls.
    if (const Ref<Collider> collider = runtimeHeadDeco->find<Collider>()) collider->setEnabled(false);
}

void DecoHandler::onUpdate() {
    // The parent test makes the fall happen once, because the piece has no parent afterwards.
    if (!runtimeHeadDeco || !runtimeHeadDeco->parent() || !playerHealthHandler || !playerHealthHandler->isDead())
        return;

    const Ref<Collider> collider = runtimeHeadDeco->find<Collider>();
    // The hero's ragdoll may have switched it on already, as a part of the head's body.
    if (collider) collider->setEnabled(false);
    // The piece leaves the head before it gets a body of its own, and collides again only after
    // both steps.
    runtimeHeadDeco->setParent({});
    runtimeHeadDeco->add<RigidBody>();
    if (collider) collider->setEnabled(true);
}

}  // namespace corvane
