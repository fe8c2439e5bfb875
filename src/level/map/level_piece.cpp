/*
 * Decides whether the edges of a level piece suit the cell it is meant for, and describes the
 * map's components and data to the engine. The tiling turns a piece's edges and passes them to
 * Connections::fits with what the neighbours ask for, which compares them side by side.
 */
#include "level/map/level_piece.h"

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/scene/describe.h"

namespace corvane {
namespace {

using enum PieceConnection;

/// Seen from the other side of an edge, left and right change places.
PieceConnection mirrored(PieceConnection edge) {
    return edge == MIDDLE_LEFT ? MIDDLE_RIGHT : edge == MIDDLE_RIGHT ? MIDDLE_LEFT : edge;
}

// An empty neighbour (NONE) takes any edge but a closed one; otherwise the mirrored edge has to be
// the same as the required one.
bool edgeFits(PieceConnection edge, PieceConnection required) {
    return mirrored(edge) == required || (required == NONE && edge != CLOSED);
}

}  // namespace

void Connections::describe(Type<Connections>& type) { DESCRIBE_FIELDS(type, top, right, left, bottom); }

bool Connections::fits(const Connections& required) const {
    const std::array sides{required.top, required.right, required.left, required.bottom};
    // Dead ends are filled in, whatever their fourth side asks for.
    if (isSolid() && std::ranges::count(sides, CLOSED) > 2) return true;
    return edgeFits(top, required.top) && edgeFits(right, required.right) && edgeFits(left, required.left) &&
           edgeFits(bottom, required.bottom);
}

std::string Connections::toText() const {
    return fmt::format("Connections:[TOP:{}, RIGHT:{}, LEFT:{}, BOTTOM:{}]", enumName(top), enumName(right),
                       enumName(left), enumName(bottom));
}

void LevelPiece::describe(Type<LevelPiece>& type) {
    DESCRIBE_FIELDS(type, width, height, destroyOldPiece, connections);
    DESCRIBE_STATE(type, x, y);
}

void CustomLevelPiece::describe(Type<CustomLevelPiece>& type) {
    DESCRIBE_FIELDS(type, levelPiece, position, angle, destroyOldPiece);
}

void PlayerSpawnPoint::describe(Type<PlayerSpawnPoint>& type) { DESCRIBE_FIELDS(type, position, teamID); }

void SpawnPosition::describe(Type<SpawnPosition>& type) { DESCRIBE_FIELDS(type, type); }

void DecoPiece::describe(Type<DecoPiece>& type) {
    DESCRIBE_FIELDS(type, minScale, maxScale, minColliderScale, weight, childObjects, maxChildren, maxChildDepth,
                    childDistance);
}

void DecoPiece::onStart() {
    // Only the copy's own x scale counts. At a minimum of 0.5, a scale of 0.4 switches off its
    // colliders and those of its children, while 0.5 keeps them.
    if (object().localScale().x >= minColliderScale) return;
    for (const Ref<Collider>& collider : findAllInChildren<Collider>()) collider->setEnabled(false);
}

}  // namespace corvane
