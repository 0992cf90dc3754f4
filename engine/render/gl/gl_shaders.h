/*
 * Supplies the shader text for lit meshes, the sky, sprites, screen overlays and rounded boxes.
 * The lit and rounded box fragment stages are kept in pieces that must be joined in order, because
 * the shared shading declares uColor and shadeLit, which the last piece uses. Vertex outputs and
 * fragment inputs pair up by name, so renaming one means changing both stages. Attribute locations
 * are fixed in the text and mean different things from one program to another, so a vertex layout
 * has to follow the program it is drawn with.
 */
#pragma once
// GLSL 3.30 sources of the backend's programs.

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

// The lit look, shared by meshes and by rounded boxes found per pixel, so
// the two cannot drift apart: half-lambert light, specular, a rim, emission
// and fog. It comes after a fragment source's "#version" line and its own
// inputs.
inline constexpr const char* kLitShading = R"(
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
// n: the unit normal in the world, facing the viewer's side.
vec3 shadeLit(vec3 base, vec3 n, vec3 world) {
  vec3 c = base;
  if (uLit == 1) {
    vec3 l = -uLightDir;
    float ndl = dot(n, l);
    // Half-lambert keeps the shadowed side readable.
    float wrap = ndl * 0.5 + 0.5;
    wrap *= wrap;
    vec3 v = normalize(uCameraPos - world);
    vec3 h = normalize(l + v);
    float shininess = mix(8.0, 96.0, uSmoothness);
    float specular = pow(max(dot(n, h), 0.0), shininess) * uSmoothness * 0.6 * step(0.0, ndl);
    // A soft rim lifts silhouettes off the background.
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.15;
    c = base * (uAmbient + uLightColor * wrap) + uLightColor * specular + base * rim;
  }
  c += uEmission;
  if (uFog.x > 0.5) {
    float d = length(uCameraPos - world);
    float f = clamp((d - uFog.y) / max(uFog.z - uFog.y, 0.001), 0.0, 1.0);
    c = mix(c, uFogColor, f);
  }
  return c;
}
)";

// The lit fragment source is kLitFragmentHead, kLitShading, kLitFragmentMain.
inline constexpr const char* kLitFragmentHead = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
)";

// Has no version line and relies on the two pieces before it for its inputs, uColor and shadeLit.
// The normal is turned round on back faces because shadeLit expects one facing the viewer; without
// that, the inside of an open mesh would be lit as if seen from outside. Alpha bypasses the
// shading, so light, emission and fog change the colour but not the transparency. With the
// half-lambert term, a surface edge-on to the light still gets (0 * 0.5 + 0.5) squared, or 0.25,
// of the light's colour.
inline constexpr const char* kLitFragmentMain = R"(
void main() {
  vec4 base = uColor * texture(uTexture, vUv);
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  fragColor = vec4(shadeLit(base.rgb, n, vWorld), base.a);
}
)";

// Needs no vertex buffer: indices 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3). With z equal to w
// the triangle lies on the far plane, so nearer geometry stays in front of it under a depth test.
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

// There is no model matrix, so positions must already be in world space when they are put in the
// vertex buffer.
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

// Its inputs have the names and types that both the sprite and the overlay vertex stages write, so
// it fits either. Nothing is discarded: a fully transparent texel is still output, with alpha 0,
// and blending has to hide it.
inline constexpr const char* kSpriteFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = vColor * texture(uTexture, vUv);
}
)";

// Maps positions in uScreen's units to clip space: with a width of 800, x of 0, 400 and 800 become
// -1, 0 and 1. Y is not flipped, so 0 is the bottom edge. Both parts of uScreen must be nonzero,
// as they are divisors.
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

// A rounded box drawn on its bounding box: each pixel finds where its ray
// meets the true surface (the hit as RoundedBox::Intersect finds it, step for
// step) and shades it as a lit mesh is shaded (kLitShading). Near the silhouette
// the pixel's alpha is the share of it the surface covers, from how far the
// ray passes inside or outside the rounded rim against the pixel's width:
// blended boxes blend by it, opaque ones turn it into covered samples (alpha
// to coverage), so edges are as smooth as multisampled triangles. The
// fragment source is kRoundedBoxFragmentHead, then "#define WRITE_DEPTH" where
// the hit's depth is written, then kLitShading, then kRoundedBoxFragmentBody.
inline constexpr const char* kRoundedBoxVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;  // a corner of the box of half extents 1
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform vec3 uHalf;
out vec3 vLocal;
void main() {
  vLocal = aPos * uHalf;
  gl_Position = uViewProj * (uModel * vec4(vLocal, 1.0));
}
)";

// Only the version line, kept apart because GLSL wants it before everything but comments and blank
// space, while the optional define has to come after it and before the body that tests it. The
// line break inside the string ends the directive, so the next piece starts on a line of its own.
inline constexpr const char* kRoundedBoxFragmentHead = R"(#version 330 core
)";

// The entry point on the bounding box is mirrored into the positive octant, so four corners and
// three edges suffice. With half extents 1 and radius 0.2, the inner box reaches 0.8: entry at (1,
// 0.5, 0.3) passes it on one axis and is flat face, while (1, 0.9, 0.3) passes on two and needs
// the rounded pieces. Coverage is 0.5 minus gap over pixel width, so a ray grazing the rim gets
// half and one half a pixel outside gets none. uRadius must not exceed the smallest half extent,
// or the clamp behind the normal has crossed bounds.
inline constexpr const char* kRoundedBoxFragmentBody = R"(
in vec3 vLocal;             // on the bounding box, in the box's units
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec3 uHalf;
uniform float uRadius;
uniform vec3 uEye;          // the camera, in the box's units (perspective)
uniform vec3 uView;         // the view direction, in the box's units (orthographic)
uniform int uOrtho;
out vec4 fragColor;

const float kNone = 1e30;

// One rounded piece (a corner's sphere, an edge's cylinder) against the ray,
// from the roots of a t^2 + 2 b t + c = 0: where the ray enters it (into
// tHit, the nearest so far) and how far the ray's line passes inside its rim
// (negative) or outside it (into gap, the least so far; tGap where it does).
void meet(float a, float b, float c, bool enterOk, bool passOk, inout float tHit, inout float gap, inout float tGap) {
  float disc = b * b - a * c;
  float tc = -b / a;
  if (passOk && tc >= 0.0) {
    float g = sqrt(max(uRadius * uRadius - disc / a, 0.0)) - uRadius;
    if (g < gap) {
      gap = g;
      tGap = tc;
    }
  }
  if (disc >= 0.0 && enterOk) {
    float t = (-b - sqrt(disc)) / a;
    if (t >= 0.0 && t < tHit) tHit = t;
  }
}

void sphere(vec3 o, vec3 d, vec3 centre, inout float tHit, inout float gap, inout float tGap) {
  vec3 u = o - centre;
  meet(dot(d, d), dot(u, d), dot(u, u) - uRadius * uRadius, true, true, tHit, gap, tGap);
}

// The edge whose line is at o2 across the ray and runs |along| <= halfLength.
void edge(float along, float stepAlong, vec2 o2, vec2 d2, float halfLength, inout float tHit, inout float gap,
          inout float tGap) {
  float a = dot(d2, d2);
  if (a < 1e-20) return;  // along the edge: only its corners can be met
  float b = dot(o2, d2), c = dot(o2, o2) - uRadius * uRadius;
  float disc = b * b - a * c;
  float tEnter = disc >= 0.0 ? (-b - sqrt(max(disc, 0.0))) / a : 0.0;
  bool enterOk = abs(along + tEnter * stepAlong) <= halfLength;
  bool passOk = abs(along - b / a * stepAlong) <= halfLength;
  meet(a, b, c, enterOk, passOk, tHit, gap, tGap);
}

// t along d of the hit, or of the nearest pass for a ray that misses by less
// than a pixel (kNone when it misses by more); n the outward normal there and
// cover the share of the pixel (`pixel` wide across the ray) the box covers.
float intersect(vec3 o, vec3 d, float pixel, out vec3 n, out float cover) {
  n = vec3(0.0);
  cover = 0.0;
  vec3 safe = mix(d, vec3(1e-30), lessThan(abs(d), vec3(1e-30)));
  vec3 lo = (-uHalf - o) / safe, hi = (uHalf - o) / safe;
  vec3 enter = min(lo, hi), leave = max(lo, hi);
  float tNear = max(max(enter.x, enter.y), enter.z), tFar = min(min(leave.x, leave.y), leave.z);
  if (tNear > tFar || tFar < 0.0) return kNone;
  float t0 = max(tNear, 0.0);
  vec3 p = o + t0 * d;
  vec3 s = mix(vec3(1.0), vec3(-1.0), lessThan(p, vec3(0.0)));
  vec3 mo = o * s, md = d * s, mp = p * s;
  vec3 inner = uHalf - vec3(uRadius);
  vec3 past = vec3(greaterThan(mp, inner));
  if (past.x + past.y + past.z <= 1.0) {
    // The flat part of a face: its edges are the bounding box's own.
    if (enter.x >= enter.y && enter.x >= enter.z) n.x = d.x > 0.0 ? -1.0 : 1.0;
    else if (enter.y >= enter.z) n.y = d.y > 0.0 ? -1.0 : 1.0;
    else n.z = d.z > 0.0 ? -1.0 : 1.0;
    cover = 1.0;
    return t0;
  }
  float tHit = kNone, gap = kNone, tGap = 0.0;
  sphere(mo, md, inner, tHit, gap, tGap);
  sphere(mo, md, vec3(-inner.x, inner.y, inner.z), tHit, gap, tGap);
  sphere(mo, md, vec3(inner.x, -inner.y, inner.z), tHit, gap, tGap);
  sphere(mo, md, vec3(inner.x, inner.y, -inner.z), tHit, gap, tGap);
  edge(mo.x, md.x, mo.yz - inner.yz, md.yz, inner.x, tHit, gap, tGap);
  edge(mo.y, md.y, mo.zx - inner.zx, md.zx, inner.y, tHit, gap, tGap);
  edge(mo.z, md.z, mo.xy - inner.xy, md.xy, inner.z, tHit, gap, tGap);
  cover = clamp(0.5 - gap / pixel, 0.0, 1.0);
  float t = tHit;
  if (t >= kNone) {
    if (cover <= 0.0) return kNone;
    t = tGap;
  }
  vec3 q = mo + t * md;
  n = normalize(q - clamp(q, -inner, inner)) * s;
  return t;
}

void main() {
  vec3 dir = uOrtho == 1 ? uView : vLocal - uEye;
  vec3 unit = normalize(dir);
  vec3 dx = dFdx(vLocal), dy = dFdy(vLocal);
  float pixel = max(length(dx - unit * dot(dx, unit)), length(dy - unit * dot(dy, unit)));
  vec3 n;
  float cover;
  float t = intersect(vLocal, dir, max(pixel, 1e-12), n, cover);
  if (t >= kNone) discard;
  vec3 world = (uModel * vec4(vLocal + t * dir, 1.0)).xyz;
#ifdef WRITE_DEPTH
  vec4 clip = uViewProj * vec4(world, 1.0);
  gl_FragDepth = (gl_DepthRange.diff * (clip.z / clip.w) + gl_DepthRange.near + gl_DepthRange.far) * 0.5;
#endif
  fragColor = vec4(shadeLit(uColor.rgb, normalize(uNormalMatrix * n), world), uColor.a * cover);
}
)";

}  // namespace engine::gl
