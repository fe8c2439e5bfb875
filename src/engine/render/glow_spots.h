#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace corvane {

/// Gathers a mesh's glowing triangles into patches of one colour and bone, so that an eye or a lamp gets one halo.
std::vector<GlowSpot> findGlowSpots(const Mesh& mesh);

}  // namespace corvane
