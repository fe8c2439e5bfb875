#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace corvane {

class MeshRenderer;

/// The static triangles of one square of the map that can share a draw call, in world space.
struct SceneryChunk {
    Mesh mesh;
    AssetRef<Material> material;
    int layer = 0;
    bool castsShadows = true;
    bool receivesShadows = true;
    std::vector<GlowSpot> glowSpots;
};

/// Sorts the triangles of many renderers into chunks. A mesh larger than a chunk is cut up, so that it is culled too.
class SceneryChunker {
public:
    void add(const MeshRenderer& renderer);
    std::vector<std::unique_ptr<SceneryChunk>> finish();

private:
    struct Key {
        int column, row, material, layer;
        bool castsShadows, receivesShadows;

        auto operator<=>(const Key&) const = default;
    };
    struct Pile {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<GlowSpot> glowSpots;
    };
    /// Where a vertex of the mesh being added was last copied to.
    struct Copy {
        const Pile* pile = nullptr;
        std::uint32_t index = 0;
    };

    void addSubMesh(const MeshRenderer& renderer, int part);
    void addGlowSpots(const MeshRenderer& renderer);
    Key keyFor(const MeshRenderer& renderer, int part);
    Pile& pileAt(Key key, Vec3 point);

    /// One for each different look.
    std::vector<AssetRef<Material>> _materials;
    std::map<Key, Pile> _piles;
    std::vector<Copy> _copies;
};

}  // namespace corvane
