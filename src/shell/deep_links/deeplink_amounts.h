#pragma once

namespace corvane {

class DeeplinkCommand;
class GameData;

/// What a command that gives or takes back coins, gems, crystals, experience or an item's cards changes, 0 for any
/// other. A grant goes as it is written, for the hub to refuse what a balance cannot hold. A take-back takes at most
/// what the player holds of it, the experience gathered in the present level or the cards of that item, and from a
/// count below 0 nothing, so that none goes below 0 and none wraps. Cards that a count cannot hold are not given.
int heldChange(const DeeplinkCommand& command, const GameData& hub);

/// A change of something of which the player holds `held`: a take-back takes at most what is held, and from a count
/// below 0 nothing. Never negates the amount, so the most negative one is safe.
int takeAtMostHeld(int asked, int held);

}  // namespace corvane
