/*
 * Builds shader programs from one shared source, with a mask of feature bits choosing what each
 * contains. A request is answered from the map of finished programs; otherwise both stages are
 * compiled behind a list of #define lines, linked, and tied to fixed binding points. A GL context
 * must be current for this, and a failed compile or link surfaces as GraphicsUnavailable.
 */
#include "engine/render/gl/gl_programs.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "engine/render/gl/shader_source.h"
#include "engine/render/graphics.h"

namespace corvane {

namespace {

/// In the order of the bits of ShaderFeature.
constexpr std::array kSwitchNames = {
    "QUADS", "INSTANCED",      "TEAM",  "LIT",  "SHIELD", "BACKDROP", "VIGNETTE", "TEXTURED", "PREMULTIPLIED",
    "FOG",   "GROUND_SHADOWS", "SHINE", "CLIP", "OPAQUE", "ADDITIVE", "MULTIPLY", "GREY"};

// The #version line has to open the shader text, so this goes ahead of the other parts. Mask 0x82
// has bits 1 and 7 set and yields the lines for INSTANCED and TEXTURED; bits past the last name
// are ignored.
std::string preamble(unsigned features) {
    std::string text = "#version 300 es\n";
    for (std::size_t bit = 0; bit < kSwitchNames.size(); ++bit) {
        if (features & (1u << bit)) text += fmt::format("#define {}\n", kSwitchNames[bit]);
    }
    return text;
}

// Serves shaders and programs alike, since GL's query functions for both have the same signatures.
// GL cuts off a log that is longer than the array and still ends it with a zero.
void requireSuccess(GLuint object, GLenum step, decltype(glGetShaderiv) getStatus,
                    decltype(glGetShaderInfoLog) getLog) {
    GLint succeeded = GL_FALSE;
    getStatus(object, step, &succeeded);
    if (succeeded) return;
    std::array<char, 2048> log{};
    getLog(object, log.size(), nullptr, log.data());
    throw GraphicsUnavailable(fmt::format("The graphics driver refused a shader: {}", log.data()));
}

void attachShader(GLuint program, GLenum stage, unsigned features) {
    const bool isVertex = stage == GL_VERTEX_SHADER;
    const std::string switches = preamble(features);
    const std::array parts = {switches.c_str(), isVertex ? "#define VARYING out\n" : "#define VARYING in\n",
                              kSharedShaderSource, isVertex ? kVertexShaderSource : kFragmentShaderSource};
    const GLuint shader = glCreateShader(stage);
    // Null lengths tell GL that each part ends in a zero. GL copies the text, so the local string
    // may go afterwards.
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    requireSuccess(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // While attached, the shader is only marked for deletion; it goes together with the program.
    glDeleteShader(shader);
}

void bindBlock(GLuint program, const char* block, GLuint binding) {
    const GLuint index = glGetUniformBlockIndex(program, block);
    // A variant without INSTANCED declares no Instances block, and the lookup then gives
    // GL_INVALID_INDEX.
    if (index != GL_INVALID_INDEX) glUniformBlockBinding(program, index, binding);
}

GlProgram link(unsigned features) {
    const GLuint name = glCreateProgram();
    attachShader(name, GL_VERTEX_SHADER, features);
    attachShader(name, GL_FRAGMENT_SHADER, features);
    glLinkProgram(name);
    requireSuccess(name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);

    bindBlock(name, "View", kViewBinding);
    bindBlock(name, "Instances", kInstancesBinding);
    // glUniform1i writes to the program in use, hence this switch, which stays in effect after the
    // return. mainTexture needs no such call because samplers start out at unit 0.
    glUseProgram(name);
    glUniform1i(glGetUniformLocation(name, "secondTexture"), 1);
    // A uniform that the variant doesn't use gets location -1, which glUniform calls silently
    // ignore.
    return {.name = name,
            .textureTransform = glGetUniformLocation(name, "textureTransform"),
            .look = glGetUniformLocation(name, "look"),
            .clipSphere = glGetUniformLocation(name, "clipSphere"),
            .shadowArea = glGetUniformLocation(name, "shadowArea"),
            .instanceLayout = glGetUniformLocation(name, "instanceLayout")};
}

}  // namespace

const GlProgram& GlPrograms::withFeatures(unsigned features) {
    const auto known = _programs.find(features);
    // The reference survives later additions, as unordered_map doesn't move its elements. If
    // link() throws, nothing is stored and the next request for this mask tries again.
    return known != _programs.end() ? known->second : _programs.emplace(features, link(features)).first->second;
}

}  // namespace corvane
