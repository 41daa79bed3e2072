#pragma once
// The renderer's shader sources (GLSL 3.30 core).

namespace desktop::shaders {

// Lit primitives: one directional light, ambient light from above and below, a highlight on shiny
// materials, emissive materials unlit, fog towards the far plane. Everything is worked out per
// vertex: the shapes are low-poly with flat faces, and the software rasteriser the game also runs
// on pays for every instruction per pixel.
inline constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform int uLook;          // 0 matte, 1 shiny, 2 emissive, 3 transparent
uniform vec3 uLightDirection;
uniform vec3 uEye;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform float uFogFar;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    if (uLook == 2) { vColor = uColor; return; }
    vec3 n = normalize(uNormalMatrix * aNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 color = uColor.rgb * (ambient + vec3(0.85) * diffuse);
    if (uLook == 1) {
        vec3 halfway = normalize(normalize(uEye - world.xyz) - uLightDirection);
        color += vec3(0.5) * pow(max(dot(n, halfway), 0.0), 32.0);
    }
    float fog = clamp(length(uEye - world.xyz) / uFogFar, 0.0, 1.0);
    color = mix(color, uSkyAmbient, fog * fog * 0.6);
    vColor = vec4(pow(color, vec3(1.0 / 2.2)), uColor.a);
}
)";

inline constexpr const char* kLitFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Coloured and textured quads and lines: UI, sprites, text (the atlas is one red channel), pictures
// and the debug view.
inline constexpr const char* kBatchVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kBatchFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
uniform int uTextured;       // 0 plain, 1 the font atlas, 2 a picture
out vec4 fragColor;
void main() {
    if (uTextured == 2) { fragColor = texture(uAtlas, vUv) * vColor; return; }
    float coverage = uTextured == 1 ? texture(uAtlas, vUv).r : 1.0;
    fragColor = vec4(vColor.rgb, vColor.a * coverage);
}
)";

}  // namespace desktop::shaders
