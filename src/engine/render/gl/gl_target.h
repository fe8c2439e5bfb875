#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/pixel_image.h"

namespace corvane {

/// A picture with a depth buffer to draw into. Like every texture it has its top row first, so it is upside down by
/// GL's own convention; the projection flips to match.
class GlTarget {
public:
    GlTarget(const ContextLife& context, int width, int height, bool multisampled);

    int width() const { return _width; }
    int height() const { return _height; }
    bool isMultisampled() const { return _multisampled; }
    GLuint texture() const { return _texture.name(); }

    void bind() const;
    /// Makes what was drawn available to texture(), readPixels() and copyToWindow().
    void resolve() const;
    PixelImage readPixels() const;
    void copyToWindow(int windowWidth, int windowHeight) const;

private:
    GlRenderbuffer attachBuffer(const ContextLife& context, GLenum format, GLenum attachment) const;

    int _width;
    int _height;
    bool _multisampled;
    GlTexture _texture;
    GlFramebuffer _resolved;
    GlFramebuffer _sampled;
    GlRenderbuffer _samples;
    GlRenderbuffer _depth;
};

}  // namespace corvane
