#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <utility>

namespace corvane {

/// Expires when its GL context is destroyed.
using ContextLife = std::weak_ptr<const void>;

/// Owns the name of one GL object. Meshes and textures may outlive the context, which then has freed it already.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() = default;
    explicit GlObject(ContextLife context) : _context(std::move(context)) { Generate(1, &_name); }
    GlObject(GlObject&& other) noexcept { *this = std::move(other); }
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(_name, other._name);
        std::swap(_context, other._context);
        return *this;
    }
    ~GlObject() {
        if (!_context.expired()) Delete(1, &_name);
    }

    GLuint name() const { return _name; }

private:
    GLuint _name = 0;
    ContextLife _context;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

}  // namespace corvane
