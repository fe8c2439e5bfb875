#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/core/color.h"

namespace corvane {

/// A colour as the graphics processor stores it: one byte a channel, alpha not premultiplied.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static constexpr Pixel from(const Color& color) {
        return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    }
    static constexpr std::uint8_t toByte(float share) {
        return share > 0 ? (share < 1 ? static_cast<std::uint8_t>(share * 255 + 0.5f) : 255) : 0;
    }
    Color toColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Pixel&) const = default;
};

inline constexpr Pixel kWhitePixel{255, 255, 255, 255};

/// Pixels in memory. Row 0 is the top one.
class PixelImage {
public:
    PixelImage() = default;
    PixelImage(int width, int height, Pixel fill = {});

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _pixels.empty(); }

    Pixel& at(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Pixel& at(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    std::span<Pixel> pixels() { return _pixels; }
    std::span<const Pixel> pixels() const { return _pixels; }

    /// Copies `source` in with its top-left corner at (x, y); what falls outside is dropped.
    void paste(const PixelImage& source, int x, int y);

    /// Makes missing folders. Throws when the file cannot be written.
    void writePng(const std::filesystem::path& file) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace corvane
