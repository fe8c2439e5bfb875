/*
 * Draws off screen into a framebuffer whose colour ends up in a texture. With multisampling there
 * are two framebuffers: drawing goes to the multisampled one, and resolve() copies its colour to
 * the one that holds the texture. Without it, a single framebuffer does both jobs. The order is
 * therefore bind(), draw, resolve(), and only then read, copy or sample. The framebuffer bindings
 * are changed along the way and not put back.
 */
#include "engine/render/gl/gl_target.h"

#include <fmt/format.h>

#include <stdexcept>

namespace corvane {

namespace {
// OpenGL ES 3 guarantees at least four samples for the colour and depth formats used here.
constexpr int kSamples = 4;
}

GlTarget::GlTarget(const ContextLife& context, int width, int height, bool multisampled)
    : _width(width), _height(height), _multisampled(multisampled), _texture(context), _resolved(context) {
    glBindTexture(GL_TEXTURE_2D, _texture.name());
    // Storage made this way has a fixed size, so another size takes another GlTarget.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.name(), 0);
    if (multisampled) {
        _sampled = GlFramebuffer(context);
        glBindFramebuffer(GL_FRAMEBUFFER, _sampled.name());
        _samples = attachBuffer(context, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // Goes to whichever framebuffer was bound last, which is the one that bind() selects for
    // drawing. Its sample count must match the colour buffer's, or the framebuffer is incomplete.
    _depth = attachBuffer(context, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The graphics driver cannot draw a picture of {}x{}", width, height));
    }

    // New storage has undefined contents. Clearing and then resolving makes the texture
    // transparent even if it is sampled before anything is drawn; the depth buffer is left
    // uncleared.
    constexpr GLfloat kTransparent[4] = {};
    glClearBufferfv(GL_COLOR, 0, kTransparent);
    resolve();
}

// Attaches to the framebuffer bound at the time of the call, so the caller must bind the right one
// first. Zero samples gives an ordinary buffer.
GlRenderbuffer GlTarget::attachBuffer(const ContextLife& context, GLenum format, GLenum attachment) const {
    GlRenderbuffer buffer(context);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _multisampled ? kSamples : 0, format, _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.name());
    return buffer;
}

void GlTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampled ? _sampled.name() : _resolved.name());
    // The viewport isn't part of a framebuffer, so it has to be set anew with each change of
    // target.
    glViewport(0, 0, _width, _height);
}

// Leaves reading and drawing bound to different framebuffers when multisampled; call bind() again
// before drawing more.
void GlTarget::resolve() const {
    if (!_multisampled) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _sampled.name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved.name());
    // OpenGL ES 3 demands equal rectangles and equal formats when it resolves samples, so no
    // scaling can happen here.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

PixelImage GlTarget::readPixels() const {
    PixelImage image(_width, _height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved.name());
    // Four bytes per pixel suit GL's default row alignment of 4, so no padding appears between
    // rows.
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    return image;
}

void GlTarget::copyToWindow(int windowWidth, int windowHeight) const {
    const bool stretched = windowWidth != _width || windowHeight != _height;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved.name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The target's y range runs from windowHeight down to 0, which turns the picture over: its row
    // 0, the top one, lands at the upper edge of the window, where GL's y is largest. Equal sizes
    // are copied pixel for pixel; 1280x720 shown in 1920x1080 is smoothed.
    glBlitFramebuffer(0, 0, _width, _height, 0, windowHeight, windowWidth, 0, GL_COLOR_BUFFER_BIT,
                      stretched ? GL_LINEAR : GL_NEAREST);
}

}  // namespace corvane
