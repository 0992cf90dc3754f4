#pragma once
// GLSL 3.30 sources of the backend's four programs.

namespace engine::gl {

inline constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;  // xy tiling, zw offset
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPos, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uLit;
uniform vec3 uLightDir;    // direction the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform float uSmoothness;
uniform vec4 uFog;         // x enabled, y start, z end
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
  vec4 base = uColor * texture(uTexture, vUv);
  vec3 c = base.rgb;
  if (uLit == 1) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 l = -uLightDir;
    float ndl = dot(n, l);
    // Half-lambert keeps the shadowed side readable.
    float wrap = ndl * 0.5 + 0.5;
    wrap *= wrap;
    vec3 v = normalize(uCameraPos - vWorld);
    vec3 h = normalize(l + v);
    float shininess = mix(8.0, 96.0, uSmoothness);
    float specular = pow(max(dot(n, h), 0.0), shininess) * uSmoothness * 0.6 * step(0.0, ndl);
    // A soft rim lifts silhouettes off the background.
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.15;
    c = base.rgb * (uAmbient + uLightColor * wrap) + uLightColor * specular + base.rgb * rim;
  }
  c += uEmission;
  if (uFog.x > 0.5) {
    float d = length(uCameraPos - vWorld);
    float f = clamp((d - uFog.y) / max(uFog.z - uFog.y, 0.001), 0.0, 1.0);
    c = mix(c, uFogColor, f);
  }
  fragColor = vec4(c, base.a);
}
)";

inline constexpr const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  // One triangle covering the screen.
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uCameraPos;
uniform int uOrtho;
uniform vec4 uTop;
uniform vec4 uBottom;
out vec4 fragColor;
void main() {
  float t;
  if (uOrtho == 1) {
    t = vNdc.y * 0.5 + 0.5;
  } else {
    vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPos);
    t = clamp(dir.y * 0.9 + 0.45, 0.0, 1.0);
  }
  t = smoothstep(0.0, 1.0, t);
  fragColor = vec4(mix(uBottom.rgb, uTop.rgb, t), 1.0);
}
)";

inline constexpr const char* kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

inline constexpr const char* kSpriteFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = vColor * texture(uTexture, vUv);
}
)";

inline constexpr const char* kOverlayVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

}  // namespace engine::gl
