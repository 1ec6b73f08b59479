#include "app/window/shader_sources.h"

namespace kelso::window {

namespace {

constexpr const char* kWorldVertex = R"(uniform mat4 uMvp;
uniform mat4 uModel;
uniform mat3 uNormal;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vLocal;
void main() {
  vWorld = (uModel * vec4(aPos, 1.0)).xyz;
  vNormal = uNormal * aNormal;
  vLocal = aPos;
  gl_Position = uMvp * vec4(aPos, 1.0);
}
)";

// Sun and sky light with distance fog; the floor gets a grid of 5-unit tiles, glowing shapes
// fade at their rims (so a sphere of light has no hard edge), shadows are soft discs.
constexpr const char* kWorldFragment = R"(in vec3 vWorld;
in vec3 vNormal;
in vec3 vLocal;
uniform vec3 uEye;
uniform vec4 uColor;
uniform int uMode;
uniform float uFlash;
uniform vec3 uSky;
uniform vec2 uFog;
out vec4 fragColor;
const vec3 kLight = normalize(vec3(0.35, 1.0, 0.55));
const vec3 kSun = vec3(1.0, 0.96, 0.88);
void main() {
  vec3 toEye = uEye - vWorld;
  float dist = length(toEye);
  float fog = clamp((dist - uFog.x) / (uFog.y - uFog.x), 0.0, 0.85);
  if (uMode == 3) {
    vec2 r = vLocal.xz * 2.0;
    float a = uColor.a * (1.0 - smoothstep(0.35, 1.0, dot(r, r)));
    fragColor = vec4(0.0, 0.0, 0.0, a * (1.0 - fog));
    return;
  }
  vec3 n = normalize(vNormal);
  vec3 e = toEye / max(dist, 0.0001);
  if (uMode == 2) {
    float facing = abs(dot(n, e));
    vec3 c = mix(uColor.rgb, vec3(1.0), 0.35 * facing);
    fragColor = vec4(c * (1.0 - fog), uColor.a * (0.25 + 0.75 * facing));
    return;
  }
  vec3 base = uColor.rgb;
  if (uMode == 1) {
    vec2 cell = floor(vWorld.xz / 5.0);
    float checker = mod(cell.x + cell.y, 2.0);
    vec2 edge = abs(fract(vWorld.xz / 5.0) - 0.5);
    float line = smoothstep(0.47, 0.5, max(edge.x, edge.y)) * step(0.5, n.y);
    base *= (0.93 + 0.1 * checker) * (1.0 - 0.18 * line);
  }
  float diffuse = max(dot(n, kLight), 0.0);
  float sky = 0.5 + 0.5 * n.y;
  vec3 lit = base * (kSun * 0.62 * diffuse + uSky * 0.28 * sky + vec3(0.24));
  float rim = pow(1.0 - max(dot(n, e), 0.0), 3.0) * 0.12;
  lit += vec3(rim);
  lit = mix(lit, vec3(1.0), uFlash);
  fragColor = vec4(mix(lit, uSky, fog), uColor.a);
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

// Mode 0: a panel of the given outline shape with a darker rim; mode 1: a text texture.
constexpr const char* kUiFragment = R"(in vec2 vUv;
uniform vec4 uRect;
uniform vec4 uColor;
uniform int uMode;
uniform int uShape;
uniform int uGrey;
uniform float uScale;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
  vec4 c = uColor;
  if (uMode == 1) {
    c *= texture(uTex, vUv);
  } else {
    vec2 half_ = uRect.zw * 0.5;
    vec2 p = (vUv - 0.5) * uRect.zw;
    float m = min(half_.x, half_.y);
    float d;
    if (uShape == 0) {
      d = max(abs(p.x) - half_.x, abs(p.y) - half_.y);
    } else if (uShape == 1) {
      float r = min(m, 14.0 * uScale);
      vec2 q = abs(p) - (half_ - vec2(r));
      d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    } else if (uShape == 2) {
      d = (length(p / half_) - 1.0) * m;
    } else {
      d = (abs(p.x) / half_.x + abs(p.y) / half_.y - 1.0) * m * 0.7;
    }
    c.a *= clamp(0.5 - d, 0.0, 1.0);
    if (uShape != 0 && d > -3.0 * uScale) c.rgb *= 0.55;
  }
  if (uGrey == 1) c.rgb = vec3(dot(c.rgb, vec3(0.3, 0.59, 0.11))) * 0.6;
  fragColor = c;
}
)";

}  // namespace

const ShaderSource kWorldShader{"world", kWorldVertex, kWorldFragment};
const ShaderSource kUiShader{"ui", kUiVertex, kUiFragment};

const std::vector<ShaderSource>& allShaders() {
  static const std::vector<ShaderSource> all = {kWorldShader, kUiShader};
  return all;
}

}  // namespace kelso::window
