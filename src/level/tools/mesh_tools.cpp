/*
 * Welds a mesh by sorting its vertices into cubes and keeping the first of each close group. While
 * the kept list grows, a second list records for each old vertex which kept one stands for it, and
 * the triangles are then renumbered through that list.
 */
#include "level/tools/mesh_tools.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/render/mesh.h"
#include "engine/scene/describe.h"
#include "state/debug.h"

namespace corvane {

void MeshTools::describe(Type<MeshTools>& type) { DESCRIBE_FIELDS(type, threshold, bucketStep); }

void MeshTools::AutoWeld(Mesh& mesh) const {
    if (bucketStep <= 0) return Debug::LogError("Welding needs a bucketStep above 0", object());

    const Vec3 corner = mesh.shapeBounds().min();
    std::map<std::array<int, 3>, std::vector<std::uint32_t>> buckets;
    std::vector<Vertex> kept;
    std::vector<std::uint32_t> replacements;
    for (const Vertex& vertex : mesh.vertices()) {
        const Vec3 cell = (vertex.position - corner) / bucketStep;
        std::vector<std::uint32_t>& bucket = buckets[{toInt(cell.x), toInt(cell.y), toInt(cell.z)}];
        // The comparison is strict, so a threshold of 0 joins nothing, not even equal positions.
        // The first kept vertex near enough wins, not the nearest.
        auto twin = std::ranges::find_if(bucket, [&](std::uint32_t index) {
            return distanceSquared(kept[index].position, vertex.position) < threshold;
        });
        if (twin == bucket.end()) {
            twin = bucket.insert(twin, static_cast<std::uint32_t>(kept.size()));
            kept.push_back({.position = vertex.position});
        }
        replacements.push_back(*twin);
    }

    std::vector<std::uint32_t> indices = mesh.indices();
    for (std::uint32_t& index : indices) index = replacements[index];
    mesh.setGeometry(std::move(kept), std::move(indices));
    mesh.recalculateNormals();
}

}  // namespace corvane
