#pragma once

#include <memory>
#include <span>

#include "engine/render/render_queue.h"
#include "engine/render/scenery_chunks.h"

namespace corvane {

/// The shadows that static scenery throws on the ground at height 0, painted once into a blurred texture. However many
/// cliffs and props there are, a frame then pays one texture read per pixel.
class GroundShadowMap {
public:
    GroundShadowMap(std::span<const std::unique_ptr<SceneryChunk>> chunks, Vec3 lightDirection);
    GroundShadowMap(const GroundShadowMap&) = delete;

    Vec3 lightDirection() const { return _lightDirection; }
    const GroundShadows& shadows() const { return _shadows; }

private:
    Vec3 _lightDirection;
    Texture _texture;
    GroundShadows _shadows;
};

}  // namespace corvane
