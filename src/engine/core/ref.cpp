#include "engine/core/ref.h"

#include <stdexcept>
#include <string>

#include "engine/core/type_name.h"

namespace corvane {
namespace {

// Plain arrays have no destructor, so tracked things in static storage can still retire at exit.
std::uint32_t freeSlots[detail::kMaxTrackedSlots];
std::uint32_t freeSlotCount = 0;
std::uint32_t slotsEverUsed = 0;

std::uint32_t takeSlot() {
    if (freeSlotCount > 0) return freeSlots[--freeSlotCount];
    if (slotsEverUsed == detail::kMaxTrackedSlots) throw std::length_error("Too many objects are alive at once");
    detail::slotGenerations[slotsEverUsed] = 1;
    return slotsEverUsed++;
}

}  // namespace

Tracked::Tracked() { renew(); }

void Tracked::renew() {
    retire();
    identity.slot = takeSlot();
    identity.generation = detail::slotGenerations[identity.slot];
}

void Tracked::retire() {
    if (!identity.isAlive()) return;
    // A slot whose generation has wrapped round to zero is never used again.
    if (++detail::slotGenerations[identity.slot] != 0) freeSlots[freeSlotCount++] = identity.slot;
}

void detail::throwEmptyReference(const char* function) {
    throw std::logic_error("Use of an empty reference to " + typeNameInSignature(function));
}

}  // namespace corvane
