#include "app/window/shader_sources.h"

#include <iterator>

namespace kelso::window {

namespace {

// The sun and sky light depend on the normal alone, so they are worked out per vertex: exact on
// the flat faces of boxes, and on curved shapes close to it, as there is no highlight.
constexpr const char* kWorldVertex = R"(uniform mat4 uMvp;
uniform mat4 uModel;
uniform mat3 uNormal;
uniform vec3 uSky;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vLocal;
out vec3 vLight;
const vec3 kLight = normalize(vec3(0.35, 1.0, 0.55));
const vec3 kSun = vec3(1.0, 0.96, 0.88);
void main() {
  vWorld = (uModel * vec4(aPos, 1.0)).xyz;
  vec3 n = normalize(uNormal * aNormal);
  vNormal = n;
  vLocal = aPos;
  vLight = kSun * 0.62 * max(dot(n, kLight), 0.0) + uSky * 0.28 * (0.5 + 0.5 * n.y) + vec3(0.24);
  gl_Position = uMvp * vec4(aPos, 1.0);
}
)";

// Sun and sky light with distance fog; the floor gets a grid of 5-unit tiles, glowing shapes
// fade at their rims (so a sphere of light has no hard edge), shadows are soft discs. Each
// surface is its own variant, chosen by a define.
constexpr const char* kWorldFragment = R"(in vec3 vWorld;
in vec3 vNormal;
in vec3 vLocal;
in vec3 vLight;
uniform vec3 uEye;
uniform vec4 uColor;
uniform float uFlash;
uniform vec3 uSky;
uniform vec2 uFog;  // where fog starts, and 1 / the distance over which it thickens
out vec4 fragColor;
void main() {
  vec3 toEye = uEye - vWorld;
  float dist = length(toEye);
  float fog = clamp((dist - uFog.x) * uFog.y, 0.0, 0.85);
#if defined(SURFACE_SHADOW)
  vec2 r = vLocal.xz * 2.0;
  float a = uColor.a * (1.0 - smoothstep(0.35, 1.0, dot(r, r)));
  fragColor = vec4(0.0, 0.0, 0.0, a * (1.0 - fog));
#else
  vec3 n = normalize(vNormal);
  vec3 e = toEye / max(dist, 0.0001);
#if defined(SURFACE_GLOW)
  float facing = abs(dot(n, e));
  vec3 c = mix(uColor.rgb, vec3(1.0), 0.35 * facing);
  fragColor = vec4(c * (1.0 - fog), uColor.a * (0.25 + 0.75 * facing));
#else
  vec3 base = uColor.rgb;
#if defined(SURFACE_FLOOR)
  vec2 cell = floor(vWorld.xz / 5.0);
  float checker = mod(cell.x + cell.y, 2.0);
  vec2 edge = abs(fract(vWorld.xz / 5.0) - 0.5);
  float line = smoothstep(0.47, 0.5, max(edge.x, edge.y)) * step(0.5, n.y);
  base *= (0.93 + 0.1 * checker) * (1.0 - 0.18 * line);
#endif
  vec3 lit = base * vLight;
  float away = 1.0 - max(dot(n, e), 0.0);
  lit += vec3(away * away * away * 0.12);
  lit = mix(lit, vec3(1.0), uFlash);
  fragColor = vec4(mix(lit, uSky, fog), uColor.a);
#endif
#endif
}
)";

constexpr const char* kUiVertex = R"(uniform vec2 uScreen;
uniform vec4 uRect;
out vec2 vUv;
void main() {
  vUv = aPos.xy;
  vec2 px = uRect.xy + aPos.xy * uRect.zw;
  gl_Position = vec4(px.x / uScreen.x * 2.0 - 1.0, 1.0 - px.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// UI_TEXT: a text texture; UI_ROUND, UI_CIRCLE, UI_DIAMOND: a panel of that outline with a
// darker rim; none of them: a plain rectangle.
constexpr const char* kUiFragment = R"(in vec2 vUv;
uniform vec4 uRect;
uniform vec4 uColor;
uniform int uGrey;
uniform float uScale;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
  vec4 c = uColor;
#if defined(UI_TEXT)
  c *= texture(uTex, vUv);
#else
  vec2 half_ = uRect.zw * 0.5;
  vec2 p = (vUv - 0.5) * uRect.zw;
  float m = min(half_.x, half_.y);
#if defined(UI_ROUND)
  float r = min(m, 14.0 * uScale);
  vec2 q = abs(p) - (half_ - vec2(r));
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
#elif defined(UI_CIRCLE)
  float d = (length(p / half_) - 1.0) * m;
#elif defined(UI_DIAMOND)
  float d = (abs(p.x) / half_.x + abs(p.y) / half_.y - 1.0) * m * 0.7;
#else
  float d = max(abs(p.x) - half_.x, abs(p.y) - half_.y);
#endif
#if defined(UI_ROUND) || defined(UI_CIRCLE) || defined(UI_DIAMOND)
  if (d > -3.0 * uScale) c.rgb *= 0.55;
#endif
  c.a *= clamp(0.5 - d, 0.0, 1.0);
#endif
  if (uGrey == 1) c.rgb = vec3(dot(c.rgb, vec3(0.3, 0.59, 0.11))) * 0.6;
  fragColor = c;
}
)";

}  // namespace

const ShaderSource kWorldShaders[kWorldSurfaces] = {
    {"world-lit", kWorldVertex, kWorldFragment, ""},
    {"world-floor", kWorldVertex, kWorldFragment, "#define SURFACE_FLOOR\n"},
    {"world-glow", kWorldVertex, kWorldFragment, "#define SURFACE_GLOW\n"},
    {"world-shadow", kWorldVertex, kWorldFragment, "#define SURFACE_SHADOW\n"},
};
const ShaderSource kUiShaders[kUiPasses] = {
    {"ui-fill", kUiVertex, kUiFragment, ""},
    {"ui-round", kUiVertex, kUiFragment, "#define UI_ROUND\n"},
    {"ui-circle", kUiVertex, kUiFragment, "#define UI_CIRCLE\n"},
    {"ui-diamond", kUiVertex, kUiFragment, "#define UI_DIAMOND\n"},
    {"ui-text", kUiVertex, kUiFragment, "#define UI_TEXT\n"},
};

const std::vector<ShaderSource>& allShaders() {
  static const std::vector<ShaderSource> all = [] {
    std::vector<ShaderSource> v(std::begin(kWorldShaders), std::end(kWorldShaders));
    v.insert(v.end(), std::begin(kUiShaders), std::end(kUiShaders));
    return v;
  }();
  return all;
}

}  // namespace kelso::window
