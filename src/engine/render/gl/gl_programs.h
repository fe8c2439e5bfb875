#pragma once

#include <GLES3/gl3.h>

#include <unordered_map>

#include "engine/core/color.h"
#include "engine/core/mat4.h"

namespace corvane {

/// The switches of the shader source, one bit each.
enum ShaderFeature : unsigned {
    kQuadsFeature = 1u << 0,
    kInstancedFeature = 1u << 1,
    kTeamFeature = 1u << 2,
    kLitFeature = 1u << 3,
    kShieldFeature = 1u << 4,
    kBackdropFeature = 1u << 5,
    kVignetteFeature = 1u << 6,
    kTexturedFeature = 1u << 7,
    kPremultipliedFeature = 1u << 8,
    kFogFeature = 1u << 9,
    kGroundShadowsFeature = 1u << 10,
    kShineFeature = 1u << 11,
    kClipFeature = 1u << 12,
    kOpaqueFeature = 1u << 13,
    kAdditiveFeature = 1u << 14,
    kMultiplyFeature = 1u << 15,
    kGreyFeature = 1u << 16,
};

/// The shaders' View block. Fog colours are premultiplied.
struct ViewUniforms {
    Mat4 viewProjection;
    Vec4 eye;
    Vec4 toLight;
    Vec4 fogCenter;
    Vec4 fogEdge;
    Vec4 focus;
    Vec4 curve;
    Color shadowColor;
};

inline constexpr GLuint kViewBinding = 0;
inline constexpr GLuint kInstancesBinding = 1;
/// The size of the Instances block: the 16 kB that every OpenGL ES 3 device allows.
inline constexpr int kMaxInstanceRows = 1024;

struct GlProgram {
    GLuint name = 0;
    GLint textureTransform = -1;
    GLint look = -1;
    GLint clipSphere = -1;
    GLint shadowArea = -1;
    GLint instanceLayout = -1;
};

/// Compiles each variant of the shaders when it is first needed. The programs go with their context.
class GlPrograms {
public:
    const GlProgram& withFeatures(unsigned features);

private:
    std::unordered_map<unsigned, GlProgram> _programs;
};

}  // namespace corvane
