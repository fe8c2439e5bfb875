#pragma once

#include <vector>

#include "engine/render/ribbon.h"

namespace corvane {

/// A line through given points. Its width is in world units, whatever the object's scale.
class LineRenderer : public Ribbon {
public:
    static void describe(Type<LineRenderer>& type);

    int positionCount() const { return static_cast<int>(positions.size()); }
    /// New points lie at zero.
    void setPositionCount(int count) { positions.resize(count > 0 ? count : 0); }
    /// These throw for an index out of range.
    Vec3 position(int index) const { return positions.at(index); }
    void setPosition(int index, Vec3 position) { positions.at(index) = position; }

    std::vector<Vec3> positions{{}, {0, 0, 1}};
    /// Otherwise the positions are in the object's own space.
    bool useWorldSpace = true;
    /// Joins the last point to the first.
    bool loop = false;

private:
    int pointCount() const override;
    Vec3 pointAt(int index) const override;
};

}  // namespace corvane
