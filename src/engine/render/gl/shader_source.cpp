/*
 * Holds the GLSL text for all drawing variants, with #ifdef switches that are defined ahead of it.
 * VARYING becomes out for the vertex stage and in for the fragment stage, so both must be compiled
 * with the same switches to agree. The vertex stage poses, tints and lights each vertex, and takes
 * fog and shadow coordinates before it bends the ground down, so these follow the flat world. The
 * fragment stage applies textures, shadows, shine and fog to the passed colour. Block names,
 * locations and the 1024 rows must match the C++ side.
 */
#include "engine/render/gl/shader_source.h"

namespace corvane {

// The View block mirrors ViewUniforms in gl_programs.h.
const char* const kSharedShaderSource = R"(
precision highp float;

layout(std140) uniform View {
    mat4 viewProjection;
    vec4 eye;         // A position with w = 1, or with w = 0 the direction toward an orthographic camera.
    vec4 toLight;
    vec4 fogCenter;
    vec4 fogEdge;
    vec4 focus;       // x and z of the middle of the fog and the curve, 1 / fog radius.
    vec4 curve;       // Drop per squared distance, and the largest squared distance.
    vec4 shadowColor;
};

uniform vec4 textureTransform;
uniform vec4 look;        // Rim, glow, shine, shine progress.
uniform vec4 clipSphere;
uniform vec4 shadowArea;  // From world x and z to the shadow texture: offset, scale.

VARYING vec4 color;
#ifdef TEXTURED
VARYING vec2 uv;
#endif
#ifdef FOG
VARYING vec2 fogOffset;
#endif
#ifdef GROUND_SHADOWS
VARYING vec3 shadowPoint;
#endif
#ifdef SHINE
VARYING float shinePlace;
#endif
#ifdef CLIP
VARYING vec3 clipOffset;
#endif
)";

// Light is worked out per vertex: faces are flat anyway, and pixels are what slow machines run out of.
const char* const kVertexShaderSource = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
#ifndef QUADS
layout(location = 3) in vec3 inNormal;
layout(location = 4) in vec3 inExtra;  // Bone, glow and team, each a byte.
#endif

#ifdef INSTANCED
// For each instance: tint, hit colour, team colour, then three matrix rows for each bone.
layout(std140) uniform Instances { vec4 rows[1024]; };
uniform ivec2 instanceLayout;  // Rows per instance, last bone.
#endif

// Chosen so that level ground under the usual 45 degree light shows the colour it was given.
const vec3 kKeyLight = vec3(0.64, 0.54, 0.36);
const vec3 kSkyLight = vec3(0.57, 0.62, 0.74);
const vec3 kBounceLight = vec3(0.47, 0.41, 0.47);
const vec3 kRimLight = vec3(0.3, 0.41, 0.5);

void main() {
    vec3 position = inPosition;
    color = inColor;

#ifndef QUADS
    vec3 normal = inNormal;
    float glow = max(inExtra.y / 255.0, look.y);
#endif

#ifdef INSTANCED
    int first = gl_InstanceID * instanceLayout.x;
    int bone = first + 3 + 3 * min(int(inExtra.x), instanceLayout.y);
    vec4 x = rows[bone], y = rows[bone + 1], z = rows[bone + 2];
    vec4 local = vec4(inPosition, 1.0);
    position = vec3(dot(x, local), dot(y, local), dot(z, local));
    // Cofactors keep normals upright under uneven scale.
    vec3 across = cross(y.xyz, z.xyz);
    normal = vec3(dot(across, normal), dot(cross(z.xyz, x.xyz), normal), dot(cross(x.xyz, y.xyz), normal));
    normal *= sign(dot(x.xyz, across)) * inversesqrt(max(dot(normal, normal), 1e-30));
#ifdef TEAM
    vec4 team = rows[first + 2];
    color.rgb = mix(color.rgb, team.rgb, team.a * inExtra.z / 255.0);
#endif
    color *= rows[first];
#endif

#if defined(SHIELD) || (defined(LIT) && defined(INSTANCED))
    float edge = 1.0 - abs(dot(normal, normalize(eye.xyz - position * eye.w)));
#endif

#ifdef LIT
    vec3 light = mix(kBounceLight, kSkyLight, normal.y * 0.5 + 0.5) + kKeyLight * max(dot(normal, toLight.xyz), 0.0);
    vec3 lit = color.rgb * light;
#ifdef INSTANCED
    lit += kRimLight * (edge * edge * edge * look.x * (0.6 + 0.4 * normal.y));
#endif
    color.rgb = mix(lit, color.rgb * 1.15 + 0.1, glow);
#endif

#ifdef SHIELD
    float outline = edge * edge * look.x;
    color = vec4(color.rgb + outline * 0.35, color.a * (0.35 + 1.6 * outline));
#endif

#ifdef INSTANCED
    vec3 hit = rows[first + 1].rgb;
    float flash = 1.0 - min(hit.r, min(hit.g, hit.b));
    color.rgb = mix(color.rgb, hit + 0.25, 0.85 * clamp(flash, 0.0, 1.0));
#endif

    vec2 fromFocus = position.xz - focus.xy;
#ifdef TEXTURED
    uv = inUv * textureTransform.zw + textureTransform.xy;
#endif
#ifdef FOG
    fogOffset = fromFocus * focus.z;
#endif
#ifdef GROUND_SHADOWS
    // Shadows lie on the ground, and creep a little way up whatever stands in them.
    shadowPoint = vec3((position.xz - shadowArea.xy) * shadowArea.zw, 1.15 - position.y * 1.1);
#endif
#ifdef CLIP
    clipOffset = position - clipSphere.xyz;
#endif

    position.y -= curve.x * min(dot(fromFocus, fromFocus), curve.y);
    gl_Position = viewProjection * vec4(position, 1.0);

#ifdef SHINE
    shinePlace = (gl_Position.x - 0.4 * gl_Position.y) / gl_Position.w - (look.w * 3.2 - 1.6);
#endif
}
)";

// Works with colour not yet multiplied by alpha and multiplies at the end. PREMULTIPLIED therefore
// divides first; its floor of 0.004 avoids a division by zero yet cancels out later, so a texel of
// 0.1 with alpha 0 becomes 25 and then 0.1 again. Grey comes before shadows and fog, which keep
// their own colours. Additive and multiplied surfaces fade out in fog instead of taking its
// colour: full fog leaves black to add or white to multiply by. With MULTIPLY, colour 0.5 at alpha
// 0.4 gives 0.8.
const char* const kFragmentShaderSource = R"(
uniform lowp sampler2D mainTexture;
uniform lowp sampler2D secondTexture;
out vec4 result;

void main() {
#ifdef CLIP
    if (dot(clipOffset, clipOffset) > clipSphere.w * clipSphere.w) discard;
#endif
    vec4 c = color;

#if defined(BACKDROP)
    vec4 clouds = texture(mainTexture, uv);
    c.rgb *= texture(secondTexture, vec2(clouds.r, 0.5)).rgb;
    vec2 cell = floor(uv * 48.0);
    vec3 dice = fract(cell.xyx * vec3(0.1031, 0.1030, 0.0973));
    dice += dot(dice, dice.yxz + 33.33);
    dice = fract((dice.xxy + dice.yzz) * dice.zyx);
    // Measured in pixels, so that stars stay round and small however the picture is stretched.
    vec2 fromStar = (fract(uv * 48.0) - 0.15 - 0.7 * dice.xy) / (fwidth(uv) * 48.0);
    float brightness = max(dice.z * 5.0 - 4.0, 0.0);
    c.rgb += brightness * max(1.0 - dot(fromStar, fromStar) / (1.0 + 2.0 * brightness), 0.0);
#elif defined(VIGNETTE)
    vec2 fromMiddle = uv * 2.0 - 1.0;
    c.a *= smoothstep(look.x, look.x + 1.3, dot(fromMiddle, fromMiddle)) * texture(mainTexture, uv).a;
#elif defined(PREMULTIPLIED)
    vec4 texel = texture(mainTexture, uv);
    c *= vec4(texel.rgb / max(texel.a, 0.004), max(texel.a, 0.004));
#elif defined(TEXTURED)
    c *= texture(mainTexture, uv);
#endif

#ifdef GREY
    c.rgb = vec3(dot(c.rgb, vec3(0.3, 0.59, 0.11)));
#endif

#ifdef GROUND_SHADOWS
    float shade = texture(secondTexture, shadowPoint.xy).a * clamp(shadowPoint.z, 0.0, 1.0);
    c.rgb *= mix(vec3(1.0), shadowColor.rgb, shade);
#endif

#ifdef SHINE
    c.rgb += look.z * 0.5 * max(1.0 - abs(shinePlace) * 7.0, 0.0);
#endif

#ifdef FOG
    float depthInFog = clamp(dot(fogOffset, fogOffset) * 1.15 - 0.15, 0.0, 1.0);
    vec4 fog = mix(fogCenter, fogEdge, depthInFog * (2.0 - depthInFog));
#if defined(ADDITIVE) || defined(MULTIPLY)
    c.a *= 1.0 - fog.a;
#else
    c.rgb = c.rgb * (1.0 - fog.a) + fog.rgb;
#endif
#endif

#if defined(OPAQUE)
    result = vec4(c.rgb, 1.0);
#elif defined(MULTIPLY)
    result = vec4(mix(vec3(1.0), c.rgb, c.a), 1.0);
#elif defined(ADDITIVE)
    result = vec4(c.rgb * c.a, 0.0);
#else
    c.a = clamp(c.a, 0.0, 1.0);
    result = vec4(c.rgb * c.a, c.a);
#endif
}
)";

}  // namespace corvane
