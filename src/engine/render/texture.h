#pragma once

#include <memory>

#include "engine/data/asset.h"
#include "engine/render/gpu_slot.h"
#include "engine/render/pixel_image.h"

namespace corvane {

/// A picture to draw with. Texture coordinate (0, 0) is its TOP-left corner, for render textures too.
/// In content it is a gradient from left to right: `{colors: ["#102040", "#FF80C0"]}`.
class Texture : public Asset {
public:
    Texture() = default;
    explicit Texture(PixelImage image);
    static AssetRef<Texture> create(PixelImage image);

    int width() const { return _width; }
    int height() const { return _height; }

    /// Empty for a render texture.
    const PixelImage& image() const { return _image; }
    void setImage(PixelImage image);
    /// Replaces a part, as when an atlas gains a glyph. Only the changed rows are sent again.
    void paste(const PixelImage& part, int x, int y);

    /// Blends neighbouring pixels when scaled.
    bool smooth = true;
    /// Tiles outside 0..1, where the edge is stretched otherwise.
    bool repeat = false;

protected:
    void read(const DataNode& node) override;
    void copyFrom(const Asset& original) override;

    int _width = 0;
    int _height = 0;

private:
    friend class GlDevice;

    PixelImage _image;
    mutable int _firstChangedRow = 0;
    mutable int _endChangedRow = 0;
    mutable GpuSlot _gpu;
};

/// A texture that a camera draws into. Transparent until then. In content: `{width: 512, height: 512}`.
class RenderTexture : public Texture {
public:
    RenderTexture() : RenderTexture(512, 512) {}
    RenderTexture(int width, int height);
    static AssetRef<RenderTexture> create(int width, int height);

    /// Slow: waits for the drawing to finish.
    PixelImage readPixels() const;

private:
    void read(const DataNode& node) override;
};

}  // namespace corvane
