#pragma once

#include <compare>
#include <vector>

#include "engine/render/gl/gl_device.h"

namespace corvane {

/// Sorts what a queue holds and draws it in as few calls as its order allows.
class QueuePainter {
public:
    explicit QueuePainter(GlDevice& device) : _device(device) {}

    void paint(const RenderQueue& queue);

private:
    /// Within one render order. Only blended things must be drawn far to near; the rest is grouped to share calls.
    enum class Stage { Ground, Shadows, Standing, Blended, Additive };

    struct Entry {
        int order;
        int sortingOrder;
        Stage stage;
        float nearness;
        int surface;
        /// None for quads.
        const Mesh* mesh;
        int subMesh;
        bool mirrored;
        int item;

        auto operator<=>(const Entry&) const = default;
    };

    void sortItems(const RenderQueue& queue);
    void uploadQuadsInOrder(const RenderQueue& queue);
    /// Each draws the entries from `first` on that can share a call, and returns the index after them.
    std::size_t paintQuads(const RenderQueue& queue, std::size_t first);
    std::size_t paintMeshes(const RenderQueue& queue, std::size_t first);
    void appendInstance(const RenderQueue& queue, const RenderQueue::MeshItem& item);

    GlDevice& _device;
    std::vector<Entry> _entries;
    std::vector<QuadVertex> _sortedQuads;
    std::uint32_t _nextQuadVertex = 0;
    std::vector<Vec4> _instanceRows;
};

}  // namespace corvane
