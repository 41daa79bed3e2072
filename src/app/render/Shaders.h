#pragma once
// The renderer's shader bodies, written once for GLSL 3.30 core and GLSL ES 3.00; ShaderText()
// puts the version and precision lines in front.

namespace desktop::shaders {

// The per-instance attributes every world shader reads: the model matrix, the colour (alpha is
// the material's times the renderer's fade) and the parameters: look (0 matte, 1 shiny,
// 2 emissive, 3 transparent), hit flash, surface layer (-1: plain colour), texture repeat in
// world units.
#define CELLBREAK_INSTANCE_INPUTS                 \
    "layout(location = 0) in vec3 aPosition;\n"   \
    "layout(location = 1) in vec3 aNormal;\n"     \
    "layout(location = 2) in vec4 aModel0;\n"     \
    "layout(location = 3) in vec4 aModel1;\n"     \
    "layout(location = 4) in vec4 aModel2;\n"     \
    "layout(location = 5) in vec4 aModel3;\n"     \
    "layout(location = 6) in vec4 aColor;\n"      \
    "layout(location = 7) in vec4 aParams;\n"

// What every lit vertex shader hands the lit fragment shader, and the matrices it needs. A
// software renderer interpolates every smooth value for every pixel, so what is the same across
// a face is flat: the texture's tangent frame (one per face of a box-mapped shape) and, without
// VERTEX_COLOR, the colour (one per instance). The shadow map's coordinate needs no divide (the
// sun's projection is orthographic), and uShadowFromWorld already maps it into the map's 0 to 1.
#define CELLBREAK_LIT_VARYINGS(dir)                     \
    "#ifdef VERTEX_COLOR\n"                           \
    "#define COLOR_INTERPOLATION smooth\n"            \
    "#else\n"                                         \
    "#define COLOR_INTERPOLATION flat\n"              \
    "#endif\n"                                        \
    dir " vec3 vWorld;\n"                             \
    dir " vec3 vNormal;\n"                            \
    "flat " dir " vec3 vTangent;\n"                   \
    "flat " dir " vec3 vBitangent;\n"                 \
    dir " vec2 vUv;\n"                                \
    dir " vec3 vShadow;\n"                            \
    "COLOR_INTERPOLATION " dir " vec4 vColor;\n"      \
    "flat " dir " vec4 vParams;\n"
#define CELLBREAK_LIT_OUTPUTS                     \
    "uniform mat4 uViewProjection;\n"            \
    "uniform mat4 uShadowFromWorld;\n"           \
    CELLBREAK_LIT_VARYINGS("out")

// Lit shapes. Textures are box-mapped in the object's own frame at world size, so a door keeps
// its grain as it swings; a surface's texel holds its brightness (x), normal (yz) and roughness
// (w), and its tint goes into the instance's colour.
// With VERTEX_COLOR (props from model files) the model's vertex colours tint the instance's colour.
inline constexpr const char* kWorldVertex = CELLBREAK_INSTANCE_INPUTS CELLBREAK_LIT_OUTPUTS R"(
#ifdef VERTEX_COLOR
layout(location = 8) in vec4 aVertexColor;
#endif
uniform vec3 uSurfaceTint[16];  // by surface layer
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    mat3 m = mat3(model);
    vec3 scale2 = max(vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])), vec3(1e-8));
    vNormal = m * (aNormal / scale2);  // the inverse transpose of a rotation times a scale
    vec3 p = aPosition * sqrt(scale2) / max(aParams.w, 0.01);
    vec3 n = abs(aNormal);
    vec3 t, b;
    if (n.x >= n.y && n.x >= n.z) { vUv = p.zy; t = vec3(0.0, 0.0, 1.0); b = vec3(0.0, 1.0, 0.0); }
    else if (n.y >= n.z)          { vUv = p.xz; t = vec3(1.0, 0.0, 0.0); b = vec3(0.0, 0.0, 1.0); }
    else                          { vUv = p.xy; t = vec3(1.0, 0.0, 0.0); b = vec3(0.0, 1.0, 0.0); }
    vTangent = normalize(m * t);
    vBitangent = normalize(m * b);
    vWorld = world.xyz;
    vShadow = (uShadowFromWorld * world).xyz;
#ifdef VERTEX_COLOR
    vColor = aColor * aVertexColor;
#else
    vColor = aColor;
#endif
    bool emissive = aParams.x > 1.5 && aParams.x < 2.5;  // shown in its own colour, untextured
    if (aParams.z >= 0.0 && !emissive) vColor.rgb *= uSurfaceTint[int(aParams.z + 0.5)];  // the texture's hue
    vParams = aParams;
    gl_Position = uViewProjection * world;
}
)";
// Put in front of both stages for what is drawn from model files (props over kWorldVertex,
// figures over kSkinnedVertex): their colour varies across a face.
inline constexpr const char* kModelDefines = "#define VERTEX_COLOR\n";

// The lit fragment shader comes in variants chosen by #defines in front of it: software
// renderers run both sides of every branch, so what a run of shapes does not need is compiled
// out. SURFACE: 0 plain colour, 1 textured, 2 emissive (unlit), -1 chosen per instance.
// SHADOW_TAPS: 0, 1 or 4 filtered taps, -1 chosen by uShadows. POINT_LIGHTS: how many lamps it
// adds (a fixed count unrolls, far cheaper on a software renderer than a loop; the unused ones
// are given no colour). SEE_THROUGH: the fading and see-through shapes, lit without shadow,
// lamps or surface detail (texture colour only).
inline constexpr const char* kWorldFragment = R"(
#ifndef SURFACE
#define SURFACE -1
#endif
#ifndef SHADOW_TAPS
#define SHADOW_TAPS -1
#endif
#ifndef POINT_LIGHTS
#define POINT_LIGHTS 8
#endif
)" CELLBREAK_LIT_VARYINGS("in") R"(
uniform sampler2DArray uSurface;
uniform sampler2DShadow uShadowMap;
uniform int uShadows;           // 0 none, 1 one filtered tap, 4 four of them (SHADOW_TAPS -1)
uniform float uShadowTexel;
uniform vec3 uLightDirection;   // towards the ground
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uEye;
uniform vec3 uFogColor;         // display colour: the sky at the horizon
uniform vec2 uFog;              // start distance, 1 / (end - start)
uniform float uExposure;
#if POINT_LIGHTS > 0
uniform vec4 uPointPosition[POINT_LIGHTS]; // xyz and 1 / reach
uniform vec3 uPointColor[POINT_LIGHTS];
#endif
out vec4 fragColor;

vec3 ToneMap(vec3 c) {
    c *= uExposure;
    return clamp((c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);
}
// The sRGB curve from three square roots (within half a step of 8 bits above black): far
// cheaper than pow on a software renderer.
vec3 ToSrgb(vec3 c) {
    vec3 s1 = sqrt(c), s2 = sqrt(s1), s3 = sqrt(s2);
    return clamp(0.585122381 * s1 + 0.783140355 * s2 - 0.368262736 * s3, 0.0, 1.0);
}
vec3 Display(vec3 color, float distance) {
    float fog = clamp((distance - uFog.x) * uFog.y, 0.0, 1.0);
    return mix(ToSrgb(ToneMap(color)), uFogColor, fog * fog);
}
float ShadowTap(vec3 p) { return texture(uShadowMap, p); }
float SunShadow(float facing) {
#if SHADOW_TAPS == 0
    return 1.0;
#else
#if SHADOW_TAPS < 0
    if (uShadows == 0) return 1.0;
#endif
    vec3 p = vShadow;
    // Outside the map (or beyond its far side) is lit: a reference depth of 0 passes every compare.
    bool outside = any(greaterThanEqual(abs(p.xy - 0.5), vec2(0.5))) || p.z >= 1.0;
    p.z -= uShadowTexel * (1.5 + 2.0 * (1.0 - facing));  // slope-scaled bias
    p.z = outside ? 0.0 : p.z;
    // Each filtered tap is already a 2x2 comparison blend; four of them soften the edge further.
#if SHADOW_TAPS == 1
    return ShadowTap(p);
#else
#if SHADOW_TAPS < 0
    if (uShadows == 1) return ShadowTap(p);
#endif
    float d = uShadowTexel * 0.75, s = 0.0;
    s += ShadowTap(vec3(p.xy + vec2(-d, -d), p.z));
    s += ShadowTap(vec3(p.xy + vec2( d, -d), p.z));
    s += ShadowTap(vec3(p.xy + vec2(-d,  d), p.z));
    s += ShadowTap(vec3(p.xy + vec2( d,  d), p.z));
    return s * 0.25;
#endif
#endif
}
// Each lamp from one reciprocal square root: no square root or divide per lamp and pixel.
vec3 Lamps(vec3 n, vec3 albedo) {
    vec3 color = vec3(0.0);
#if POINT_LIGHTS > 0
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 l = uPointPosition[i].xyz - vWorld;
        float d2 = max(dot(l, l), 1e-8);
        float inverse = inversesqrt(d2);
        float reach = max(1.0 - d2 * inverse * uPointPosition[i].w, 0.0);
        color += uPointColor[i] * (reach * reach * max(dot(n, l) * inverse, 0.0));
    }
#endif
    return albedo * color;
}
vec4 Emissive() { return vec4(mix(vColor.rgb, vec3(1.0), vParams.y), vColor.a); }
#ifdef SEE_THROUGH
void main() {
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 albedo = vColor.rgb;
    if (vParams.z >= 0.0) albedo *= texture(uSurface, vec3(vUv, vParams.z)).x * 2.0;
    vec3 toEye = uEye - vWorld;
    float facing = max(dot(n, -uLightDirection), 0.0);
    vec3 color = albedo * (mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5) + uSunColor * facing);
    color = mix(color, vec3(1.0, 0.3, 0.25) * 1.5, vParams.y * 0.7);
    vec4 lit = vec4(Display(color, length(toEye)), vColor.a);
    fragColor = vParams.x > 1.5 && vParams.x < 2.5 ? Emissive() : lit;
}
#elif SURFACE == 2
void main() { fragColor = Emissive(); }
#else
void main() {
    int look = int(vParams.x + 0.5);
    float flash = vParams.y;
#if SURFACE < 0
    if (look == 2) {  // emissive: its own colour as it stands, unlit
        fragColor = Emissive();
        return;
    }
#endif
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 albedo = vColor.rgb;
    float roughness = look == 1 ? 0.3 : 0.85;
#if SURFACE != 0
#if SURFACE < 0
    if (vParams.z >= 0.0) {
#endif
        vec4 surface = texture(uSurface, vec3(vUv, vParams.z));
        albedo *= surface.x * 2.0;
        n = normalize(n + (surface.y * 2.0 - 1.0) * vTangent + (surface.z * 2.0 - 1.0) * vBitangent);
        roughness = surface.w;
        // The tops of walls darker than the floor between them, so the plan reads from above.
        if (n.y > 0.7 && vWorld.y > 1.2) albedo = albedo * 0.12 + vec3(0.05, 0.05, 0.06);
#if SURFACE < 0
    }
#endif
#endif
    vec3 toEye = uEye - vWorld;
    float eye2 = max(dot(toEye, toEye), 1e-8), inverse = inversesqrt(eye2);
    float distance = eye2 * inverse;
    vec3 v = toEye * inverse;
    float facing = max(dot(n, -uLightDirection), 0.0);
    vec3 halfway = normalize(v - uLightDirection);
    float shininess = mix(80.0, 6.0, roughness);
    // x^s as x / (s - s x + x): the highlight's shape without pow's cost.
    float h = max(dot(n, halfway), 0.0);
    float specular = h / (shininess - shininess * h + h) * (1.0 - roughness) * 0.8;
    vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 sun = uSunColor * SunShadow(facing);
    vec3 color = albedo * (light + sun * facing) + sun * specular * step(0.0, facing);
    color += Lamps(n, albedo);
    // The hit flash: a red rim, a light tint inside, so the one struck keeps his own colours.
    float rim = 1.0 - abs(dot(n, v));
    color = mix(color, vec3(1.0, 0.3, 0.25) * 1.5, flash * (0.15 + 0.55 * rim * rim));
    fragColor = vec4(Display(color, distance), vColor.a);
}
#endif
)";

// Depth only, from the sun, for the shadow map.
inline constexpr const char* kShadowVertex = CELLBREAK_INSTANCE_INPUTS R"(
uniform mat4 uLightViewProjection;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    gl_Position = uLightViewProjection * model * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kShadowFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Figures from model files: each vertex follows up to four joints of the figure's skeleton.
#define CELLBREAK_SKIN_INPUTS                    \
    "layout(location = 0) in vec3 aPosition;\n"  \
    "layout(location = 1) in vec3 aNormal;\n"    \
    "layout(location = 2) in vec4 aColor;\n"     \
    "layout(location = 3) in vec4 aJoints;\n"    \
    "layout(location = 4) in vec4 aWeights;\n"   \
    "uniform mat4 uModel;\n"                     \
    "uniform mat4 uJoints[32];\n"                \
    "mat4 Skin() {\n"                            \
    "    return aWeights.x * uJoints[int(aJoints.x)] + aWeights.y * uJoints[int(aJoints.y)] +\n" \
    "           aWeights.z * uJoints[int(aJoints.z)] + aWeights.w * uJoints[int(aJoints.w)];\n"  \
    "}\n"

// Lit like the shapes (the same fragment shader), in vertex colours with no texture.
inline constexpr const char* kSkinnedVertex = CELLBREAK_SKIN_INPUTS CELLBREAK_LIT_OUTPUTS R"(
uniform vec4 uParams;   // as the shapes' per-instance parameters
uniform float uAlpha;   // the figure's fade
void main() {
    mat4 model = uModel * Skin();
    vec4 world = model * vec4(aPosition, 1.0);
    mat3 m = mat3(model);
    vNormal = m * aNormal;
    vTangent = m[0];
    vBitangent = m[1];
    vUv = vec2(0.0);
    vWorld = world.xyz;
    vShadow = (uShadowFromWorld * world).xyz;
    vColor = vec4(aColor.rgb, aColor.a * uAlpha);
    vParams = uParams;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kSkinnedShadowVertex = CELLBREAK_SKIN_INPUTS R"(
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * Skin() * vec4(aPosition, 1.0); }
)";

// One flat colour: the hero's silhouette where something stands before him (drawn with the
// skinned shadow vertex shader, given the camera's view for the sun's).
inline constexpr const char* kSilhouetteFragment = R"(
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

// A triangle over the whole screen; the passes below read their position from it.
inline constexpr const char* kFullScreenVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The sky behind a perspective camera: the level's sky colour at the horizon, deeper overhead,
// brighter around the sun, darker below.
inline constexpr const char* kSkyFragment = R"(
in vec2 vUv;
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
uniform vec3 uHorizon;
uniform vec3 uSunDirection;   // towards the sun
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uEye);
    float up = dir.y;
    vec3 zenith = uHorizon * vec3(0.55, 0.7, 0.95);
    vec3 color = up > 0.0 ? mix(uHorizon, zenith, sqrt(up)) : uHorizon * mix(1.0, 0.7, min(-up * 3.0, 1.0));
    float sun = max(dot(dir, uSunDirection), 0.0);
    color += vec3(1.0, 0.9, 0.7) * (pow(sun, 400.0) * 0.8 + pow(sun, 12.0) * 0.12);
    fragColor = vec4(color, 1.0);
}
)";

// The scene picture onto the screen, and the fade to black between scenes. SAME_SIZE: the
// picture is as large as the screen. With ANTI_ALIAS
// defined, fast approximate anti-aliasing blends along its edges: four unfiltered neighbours
// and the centre find the edge, two filtered taps along it blend (a software renderer runs
// every tap on every pixel, and unfiltered ones cost far less).
inline constexpr const char* kPostFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel;
uniform float uBrightness;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
#ifdef SAME_SIZE
    // Pixel for pixel: the centre needs no filtering.
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec3 color = texelFetch(uScene, at, 0).rgb;
#else
    ivec2 at = ivec2(vUv / uTexel);
    vec3 color = texture(uScene, vUv).rgb;
#endif
#ifdef ANTI_ALIAS
    ivec2 last = textureSize(uScene, 0) - 1;
    float lnw = Luma(texelFetch(uScene, clamp(at + ivec2(-1, -1), ivec2(0), last), 0).rgb);
    float lne = Luma(texelFetch(uScene, clamp(at + ivec2( 1, -1), ivec2(0), last), 0).rgb);
    float lsw = Luma(texelFetch(uScene, clamp(at + ivec2(-1,  1), ivec2(0), last), 0).rgb);
    float lse = Luma(texelFetch(uScene, clamp(at + ivec2( 1,  1), ivec2(0), last), 0).rgb);
    float lm = Luma(color);
    float lo = min(lm, min(min(lnw, lne), min(lsw, lse)));
    float hi = max(lm, max(max(lnw, lne), max(lsw, lse)));
    vec2 dir = vec2(-((lnw + lne) - (lsw + lse)), (lnw + lsw) - (lne + lse));
    float reduce = max((lnw + lne + lsw + lse) * 0.03125, 1.0 / 128.0);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), vec2(-4.0), vec2(4.0)) * uTexel;
    vec3 along = 0.5 * (texture(uScene, vUv - dir / 6.0).rgb + texture(uScene, vUv + dir / 6.0).rgb);
    color = hi - lo > max(0.04, hi * 0.12) ? along : color;  // blend on edges only
#endif
    fragColor = vec4(color * uBrightness, 1.0);
}
)";

// Soft round particles facing the camera: sparks, fire and flashes added to the light, dust,
// smoke and blood blended over the scene.
inline constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = length(vUv * 2.0 - 1.0);
    float a = vColor.a * clamp((1.0 - r) * 2.5, 0.0, 1.0);
    fragColor = vec4(vColor.rgb, a);
}
)";

// Coloured and textured quads and lines: UI, sprites, text and the debug view. Text comes from a
// signed distance field (one red channel, 0.5 on the outline of a glyph) and stays sharp at any
// size; `aOutline` > 0 draws a dark rim of that width (in field units) round it. A negative u
// marks an untextured vertex, so solid shapes and text share one draw.
inline constexpr const char* kBatchVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aOutline;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
out float vOutline;
void main() {
    vUv = aUv;
    vColor = aColor;
    vOutline = aOutline;
    gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kBatchFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vOutline;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    if (vUv.x < 0.0) {
        fragColor = vColor;
        return;
    }
    if (vOutline < 0.0) {  // a picture, tinted
        fragColor = texture(uAtlas, vUv) * vColor;
        return;
    }
    float d = texture(uAtlas, vUv).r;
    float w = max(fwidth(d) * 0.75, 1e-3);
    float ink = smoothstep(0.5 - w, 0.5 + w, d);
    if (vOutline > 0.0) {
        float rim = smoothstep(0.5 - vOutline - w, 0.5 - vOutline + w, d);
        fragColor = vec4(mix(vec3(0.02), vColor.rgb, ink), vColor.a * rim);
    } else {
        fragColor = vec4(vColor.rgb, vColor.a * ink);
    }
}
)";

#undef CELLBREAK_INSTANCE_INPUTS
#undef CELLBREAK_LIT_VARYINGS
#undef CELLBREAK_LIT_OUTPUTS

// Every program the renderer links, for checks that they build in both dialects.
struct ProgramSource {
    const char* name;
    const char* vertex;
    const char* fragment;
};
inline constexpr ProgramSource kAllPrograms[] = {
    {"world", kWorldVertex, kWorldFragment},       {"shadow", kShadowVertex, kShadowFragment},
    {"sky", kFullScreenVertex, kSkyFragment},      {"post", kFullScreenVertex, kPostFragment},
    {"particles", kParticleVertex, kParticleFragment}, {"batch", kBatchVertex, kBatchFragment},
    {"skinned", kSkinnedVertex, kWorldFragment},   {"skinned shadow", kSkinnedShadowVertex, kShadowFragment},
    {"silhouette", kSkinnedShadowVertex, kSilhouetteFragment},
};
// The #define lines of the variants the renderer builds of the world and post shaders.
inline constexpr const char* kWorldVariants[] = {
    "#define SURFACE 0\n#define SHADOW_TAPS 0\n", "#define SURFACE 0\n#define SHADOW_TAPS 1\n",
    "#define SURFACE 0\n#define SHADOW_TAPS 4\n", "#define SURFACE 1\n#define SHADOW_TAPS 0\n",
    "#define SURFACE 1\n#define SHADOW_TAPS 1\n", "#define SURFACE 1\n#define SHADOW_TAPS 4\n",
    "#define SURFACE 2\n",                        "#define SEE_THROUGH\n",
};
// Post: plain or anti-aliased, each scaled or pixel for pixel.
inline constexpr const char* kPostVariants[] = {"", "#define ANTI_ALIAS\n", "#define SAME_SIZE\n",
                                                "#define ANTI_ALIAS\n#define SAME_SIZE\n"};

}  // namespace desktop::shaders
