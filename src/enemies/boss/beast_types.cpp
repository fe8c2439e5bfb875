/*
 * Hands the types from the rhino and frog folders to registerTypes, one call for each folder, and
 * keeps no state of its own.
 */
#include "enemies/boss/beast_types.h"

#include "enemies/boss/frog/frog_actions.h"
#include "enemies/boss/frog/frog_area_attack_indicator.h"
#include "enemies/boss/frog/frog_tongue_handler.h"
#include "enemies/boss/rhino/charge_indicator_arrows.h"
#include "enemies/boss/rhino/rhino_area_attacks.h"
#include "enemies/boss/rhino/rhino_charge_action.h"

namespace corvane {

void registerBeastTypes() {
    registerTypes<ChargeIndicatorArrow, ChargeIndicatorArrows, RhinoChargeToPlayerAction, RhinoConeBreathAction,
                  RhinoMoveToPlayerAction, RhinoRandomTimeIdleAction, RhinoRangeAttackPlayerAction, RhinoStunAction>();
    // A type added here also needs its header among the includes, since a template argument must
    // already be declared.
    registerTypes<FrogAreaAttackIndicator, FrogBiteAttackAction, FrogChasePlayerAction, FrogPoisonAttackAction,
                  FrogStompAction, FrogTongueHandler>();
}

}  // namespace corvane
