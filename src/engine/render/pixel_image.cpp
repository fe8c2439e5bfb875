/*
 * Builds pixel pictures in memory, pastes one into another and saves them as PNG files. Sizes are
 * clamped before the pixels are allocated, so a negative width or height gives an empty picture.
 */
#include "engine/render/pixel_image.h"

#include <stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace corvane {

PixelImage::PixelImage(int width, int height, Pixel fill)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _pixels(static_cast<std::size_t>(_width) * _height, fill) {}

// A source 4 wide at x = -1 gives left 0 and right 3, so columns 1 to 3 of the source land in
// columns 0 to 2.
void PixelImage::paste(const PixelImage& source, int x, int y) {
    const int left = std::max(x, 0);
    const int right = std::min(x + source._width, _width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source._height, _height); ++row) {
        std::copy_n(&source.at(left - x, row - y), right - left, &at(left, row));
    }
}

void PixelImage::writePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // The encoder's own file writing does not notice a full disk.
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* target, void* bytes, int count) {
        static_cast<std::ofstream*>(target)->write(static_cast<const char*>(bytes), count);
    };
    const bool encoded = !empty() && stbi_write_png_to_func(write, &stream, _width, _height, 4, _pixels.data(), 0);
    // Closing flushes what is still buffered, so a failure there shows in the stream's state
    // checked next.
    stream.close();
    if (!encoded || !stream) throw std::runtime_error("Cannot write the picture " + file.string());
}

}  // namespace corvane
