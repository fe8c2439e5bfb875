#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace corvane {

/// As a requirement, `NONE` means that the neighbouring cell is still empty.
CORVANE_ENUM(PieceConnection, NONE, OPEN, MIDDLE_LEFT, MIDDLE_RIGHT, CLOSED, COUNT);

/// The four edges of a piece, or what a cell requires of them. `top` faces +z and `right` faces +x.
struct Connections {
    static void describe(Type<Connections>& type);
    static constexpr Connections all(PieceConnection edge) { return {edge, edge, edge, edge}; }

    /// After a quarter turn clockwise, seen from above.
    Connections turned() const { return {.top = left, .right = top, .left = bottom, .bottom = right}; }
    /// Whether a piece with these edges may go where `required` is asked for.
    bool fits(const Connections& required) const;
    bool isSolid() const { return *this == all(PieceConnection::CLOSED); }
    std::string toText() const;
    bool operator==(const Connections&) const = default;

    PieceConnection top = PieceConnection::OPEN;
    PieceConnection right = PieceConnection::OPEN;
    PieceConnection left = PieceConnection::OPEN;
    PieceConnection bottom = PieceConnection::OPEN;
};

/// A building block of the map: one cell of ground or wall, or a larger set piece.
class LevelPiece : public Component {
public:
    static void describe(Type<LevelPiece>& type);

    /// The footprint in cells, along x and z.
    int width = 1;
    int height = 1;
    bool destroyOldPiece = true;
    /// On a placed copy, the edges after its rotation.
    Connections connections;
    /// The cell of a placed copy.
    int x = 0;
    int y = 0;
};

/// A set piece that a mission places itself.
struct CustomLevelPiece {
    static void describe(Type<CustomLevelPiece>& type);

    Ref<LevelPiece> levelPiece;
    /// In cells, from the map's centre.
    Vec2 position;
    /// A negative one means a random rotation.
    float angle = 0;
    bool destroyOldPiece = false;
};

struct PlayerSpawnPoint {
    static void describe(Type<PlayerSpawnPoint>& type);

    /// In cells.
    Vec2 position;
    /// The hero's team is 0.
    int teamID = 0;
};

CORVANE_ENUM(SpawnType, SPAWN_PLAYER, SPAWN_OBJECTIVE, SPAWN_ENEMY);

/// Marks a place that the map generator has set aside.
class SpawnPosition : public Component {
public:
    static void describe(Type<SpawnPosition>& type);

    SpawnType type = SpawnType::SPAWN_PLAYER;
};

/// A prop that is scattered over open ground, with smaller ones around it.
class DecoPiece : public Component {
public:
    static void describe(Type<DecoPiece>& type);

    float minScale = 1;
    float maxScale = 1;
    /// A copy smaller than this starts without colliders.
    float minColliderScale = 0;
    float weight = 1;
    std::vector<Ref<DecoPiece>> childObjects;
    int maxChildren = 0;
    int maxChildDepth = 0;
    float childDistance = 0;

private:
    void onStart() override;
};

}  // namespace corvane
