/*
 * Gives pickups and deposits their random amounts, and adds a collected pickup to the running
 * total that the inventory shows.
 */
#include "combat/gathering/minerals.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"

namespace corvane {
namespace {

constexpr float kSmallestDeposit = 50;
constexpr float kDepositSpread = 100;

}  // namespace

void InventoryController::describe(Type<InventoryController>& type) {
    DESCRIBE_FIELDS(type, resourceText, resourceMeter);
}

void InventoryController::onUpdate() { resourceText->setText(formatText("{0}", resourceMeter)); }

void Minerals::describe(Type<Minerals>& type) {
    DESCRIBE_FIELDS(type, MaxMinerals, minMinerals, amountTxt);
    DESCRIBE_METHODS(type, CollectMinerals);
}

void Minerals::onStart() {
    gamecontroller = SceneObject::findByName("GameController");
    // Drawn once at the start, so the label and the amount that CollectMinerals later pays out
    // agree.
    MineralAmount = Random::range(minMinerals, MaxMinerals);
    if (amountTxt) amountTxt->setText(formatText("{0}", MineralAmount));
}

void Minerals::CollectMinerals() {
    // Relies on onStart having found the controller.
    gamecontroller->find<InventoryController>()->resourceMeter += MineralAmount;
    destroy(object());
}

void MineralCounter::describe(Type<MineralCounter>& type) { DESCRIBE_FIELDS(type, mineralType); }

void MineralCounter::onStart() {
    // A random value of 0.25 gives 0.25 * 100 + 50 = 75. The fixed part keeps startCount above
    // zero, which onUpdate divides by.
    startCount = mineralCount = toInt(Random::value() * kDepositSpread + kSmallestDeposit);
}

void MineralCounter::onUpdate() {
    // Both counts are cast because integer division would give 0 as soon as one unit is gone. With
    // 30 of 75 left, the shade is 0.4.
    find<Renderer>()->setTint(Color::white().shaded(static_cast<float>(mineralCount) / static_cast<float>(startCount)));
    if (mineralCount < 1) object().setTag("");
}

}  // namespace corvane
