/*
 * Turns a render queue into a short series of draw calls. Each mesh and quad item becomes an entry
 * with a sort key, and the sorted list fixes the drawing order. The quads' vertices are then
 * copied in that order and uploaded in one go, after which the list is walked from the front, with
 * neighbours that agree merged into one call. The vectors are members that are refilled for each
 * paint, so their memory is reused.
 */
#include "engine/render/gl/queue_painter.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// One call has a single mesh part, surface, winding and row count per instance, so these must
// agree; tints and poses may differ. The pose count isn't part of the sort key, so a change in it
// can split a run.
bool canShareCall(const RenderQueue::MeshItem& a, const RenderQueue::MeshItem& b) {
    return a.mesh == b.mesh && a.subMesh == b.subMesh && a.surface == b.surface && a.mirrored == b.mirrored &&
           a.poseCount == b.poseCount;
}

}  // namespace

void QueuePainter::paint(const RenderQueue& queue) {
    sortItems(queue);
    uploadQuadsInOrder(queue);
    for (std::size_t next = 0; next < _entries.size();) {
        // Both functions return the index at which the next run starts.
        next = _entries[next].mesh ? paintMeshes(queue, next) : paintQuads(queue, next);
    }
}

void QueuePainter::sortItems(const RenderQueue& queue) {
    const auto entryFor = [&](const auto& item, int index) {
        const Surface& surface = queue.surface(item.surface);
        Entry entry{.order = surface.order, .sortingOrder = item.sortingOrder, .surface = item.surface, .item = index};
        switch (surface.blend) {
            case Blend::Opaque: entry.stage = Stage::Ground; break;
            case Blend::Multiply: entry.stage = Stage::Shadows; break;
            case Blend::Additive: entry.stage = Stage::Additive; break;
            case Blend::Alpha:
                entry.stage = Stage::Blended;
                // The sort is ascending, so distances 12 and 5 become -12 and -5 and the farther
                // item comes first. A NaN would break the strict ordering that std::sort requires.
                // The other stages leave nearness at 0 and so fall through to grouping by surface.
                entry.nearness = std::isnan(item.distance) ? 0 : -item.distance;
                break;
        }
        return entry;
    };

    _entries.clear();
    // Positions count separately for meshes and quads; whether an entry has a mesh tells which of
    // the two lists its index belongs to.
    int index = 0;
    for (const RenderQueue::MeshItem& item : queue.meshItems()) {
        Entry& entry = _entries.emplace_back(entryFor(item, index++));
        entry.mesh = item.mesh;
        entry.subMesh = item.subMesh;
        entry.mirrored = item.mirrored;
        // Standing sorts after Shadows, so multiplied shadows darken the ground but not the opaque
        // meshes that stand on it, within the same order and sorting order.
        if (entry.stage == Stage::Ground && item.standsOnShadow) entry.stage = Stage::Standing;
    }
    index = 0;
    for (const RenderQueue::QuadItem& item : queue.quadItems()) _entries.push_back(entryFor(item, index++));
    // Fields are compared in the order of their declaration in Entry. The item index comes last,
    // so entries that are otherwise equal keep the queue's order although std::sort isn't stable.
    std::sort(_entries.begin(), _entries.end());
}

// Makes each run of quads one unbroken vertex range. Sorted items of 4, 8 and 4 vertices start at
// 0, 4 and 12.
void QueuePainter::uploadQuadsInOrder(const RenderQueue& queue) {
    _sortedQuads.clear();
    for (const Entry& entry : _entries) {
        if (entry.mesh) continue;
        const RenderQueue::QuadItem& item = queue.quadItems()[entry.item];
        const auto vertices = queue.quadVertices().subspan(item.firstVertex, item.vertexCount);
        _sortedQuads.insert(_sortedQuads.end(), vertices.begin(), vertices.end());
    }
    _device.uploadQuads(_sortedQuads);
    _nextQuadVertex = 0;
}

std::size_t QueuePainter::paintQuads(const RenderQueue& queue, std::size_t first) {
    const int surface = _entries[first].surface;
    std::uint32_t vertexCount = 0;
    std::size_t next = first;
    for (; next < _entries.size() && !_entries[next].mesh && _entries[next].surface == surface; ++next) {
        vertexCount += queue.quadItems()[_entries[next].item].vertexCount;
    }
    _device.drawQuads(queue.surface(surface), _nextQuadVertex, vertexCount);
    // Holds only because paint() visits the entries in the order in which their vertices were
    // uploaded. A run of 8 and 4 vertices that starts at 4 moves this on to 16.
    _nextQuadVertex += vertexCount;
    return next;
}

std::size_t QueuePainter::paintMeshes(const RenderQueue& queue, std::size_t first) {
    const RenderQueue::MeshItem& lead = queue.meshItems()[_entries[first].item];
    const Surface& surface = queue.surface(lead.surface);
    // Without poses there are no instance rows to fill, so such a mesh gets a call of its own.
    if (lead.poseCount == 0) {
        _device.drawScenery(*lead.mesh, surface, lead.groundShadows);
        return first + 1;
    }

    GlDevice::Instances instances{.boneCount = static_cast<int>(lead.poseCount), .mirrored = lead.mirrored};
    // As many instances as the shader's block can hold. One pose takes 3 + 3 rows, so 1024 / 6
    // gives 170 instances; 20 poses take 63 rows, which gives 16. What is left over starts the
    // next call.
    const std::size_t fitting = kMaxInstanceRows / (GlDevice::kTintRows + GlDevice::kMatrixRows * lead.poseCount);
    const std::size_t end = std::min(_entries.size(), first + fitting);
    _instanceRows.clear();
    std::size_t next = first;
    for (; next < end && _entries[next].mesh; ++next) {
        const RenderQueue::MeshItem& item = queue.meshItems()[_entries[next].item];
        if (!canShareCall(lead, item)) break;
        appendInstance(queue, item);
        // One copy with a team colour sets this for the whole call. The others have a team alpha
        // of 0, so the shader's mix leaves their colour alone.
        instances.hasTeamColor |= item.tint.team.a > 0;
    }
    // Taken only now, since the vector may move its memory while it grows.
    instances.rows = _instanceRows;
    _device.drawInstances(*lead.mesh, lead.subMesh, surface, instances);
    return next;
}

// The order of the rows must match the vertex shader, which reads tint, hit and team at offsets 0,
// 1 and 2 and the bones from 3 on.
void QueuePainter::appendInstance(const RenderQueue& queue, const RenderQueue::MeshItem& item) {
    _instanceRows.insert(_instanceRows.end(),
                         {item.tint.color.toVec4(), item.tint.hit.toVec4(), item.tint.team.toVec4()});
    for (const Mat4& pose : queue.poses().subspan(item.firstPose, item.poseCount)) {
        // After transposing, the first three columns are the matrix's first three rows. The fourth
        // row is dropped, because the shader works out only x, y and z.
        const Mat4 rows = pose.transposed();
        _instanceRows.insert(_instanceRows.end(), rows.columns, rows.columns + GlDevice::kMatrixRows);
    }
}

}  // namespace corvane
