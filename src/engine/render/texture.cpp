/*
 * Pictures kept in memory, and the sizes of those drawn on the GPU. New pixels arrive either whole
 * through setImage(), which drops the GPU copy, or in part through paste(), which keeps it and
 * only widens a range of changed rows. Content goes through read(), which ends in the same
 * setImage(). A render texture has no pixels here, just a clamped size, and readPixels() asks
 * Graphics for what was drawn.
 */
#include "engine/render/texture.h"

#include <algorithm>

#include "engine/render/graphics.h"
#include "engine/scene/describe.h"

namespace corvane {

namespace {
/// What every OpenGL ES 3 device can do, and then some.
constexpr int kLargestSide = 8192;
}  // namespace

Texture::Texture(PixelImage image) { setImage(std::move(image)); }

AssetRef<Texture> Texture::create(PixelImage image) {
    AssetRef<Texture> texture = makeAsset<Texture>();
    texture->setImage(std::move(image));
    return texture;
}

void Texture::setImage(PixelImage image) {
    _image = std::move(image);
    _width = _image.width();
    _height = _image.height();
    _gpu = {};
}

void Texture::paste(const PixelImage& part, int x, int y) {
    _image.paste(part, x, y);
    // With 10 rows, a part 5 high at y = -2 marks rows 0 up to 3, the end excluded. An empty range
    // has first >= end; its start must not enter the minimum, or row 0 would be sent needlessly.
    const int first = std::clamp(y, 0, _image.height());
    const int end = std::clamp(y + part.height(), 0, _image.height());
    _firstChangedRow = _firstChangedRow < _endChangedRow ? std::min(_firstChangedRow, first) : first;
    _endChangedRow = std::max(_endChangedRow, end);
}

void Texture::read(const DataNode& node) {
    node.allowOnly({"colors", "smooth", "repeat"});
    const DataNode::List& colors = node.at("colors").items();
    // One pixel per colour in a single row: two colours make a 2x1 image.
    PixelImage image(static_cast<int>(colors.size()), 1);
    std::ranges::transform(colors, image.pixels().begin(),
                           [](const DataNode& color) { return Pixel::from(fromData<Color>(color)); });
    setImage(std::move(image));
    if (const DataNode* flag = node.find("smooth")) smooth = flag->asBool();
    if (const DataNode* flag = node.find("repeat")) repeat = flag->asBool();
}

void Texture::copyFrom(const Asset& original) {
    const auto& source = static_cast<const Texture&>(original);
    _image = source._image;
    _width = source._width;
    _height = source._height;
    smooth = source.smooth;
    repeat = source.repeat;
}

RenderTexture::RenderTexture(int width, int height) {
    _width = std::clamp(width, 1, kLargestSide);
    _height = std::clamp(height, 1, kLargestSide);
}

AssetRef<RenderTexture> RenderTexture::create(int width, int height) {
    AssetRef<RenderTexture> texture = makeAsset<RenderTexture>();
    texture->copyFrom(RenderTexture(width, height));
    return texture;
}

PixelImage RenderTexture::readPixels() const { return Graphics::get().readPixels(*this); }

void RenderTexture::read(const DataNode& node) {
    node.allowOnly({"width", "height"});
    // Going through the constructor gives sizes from content the same limits, so a width of 0
    // becomes 1.
    copyFrom(RenderTexture(node.at("width").asInt(), node.at("height").asInt()));
}

}  // namespace corvane
