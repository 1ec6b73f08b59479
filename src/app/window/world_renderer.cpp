#include "app/window/world_renderer.h"

#include "app/window/mat4.h"
#include "engine/engine.h"
#include "state/names.h"

namespace kelso::window {

namespace {

const char* kVertex = R"(uniform mat4 uMvp;
uniform mat4 uModel;
out vec3 vWorld;
void main() {
  vWorld = (uModel * vec4(aPos, 1.0)).xyz;
  gl_Position = uMvp * vec4(aPos, 1.0);
}
)";

// Flat shading from the screen derivatives of the world position: one normal a triangle.
const char* kFragment = R"(in vec3 vWorld;
uniform vec3 uEye;
uniform vec4 uColor;
out vec4 fragColor;
const vec3 kLight = normalize(vec3(0.35, 1.0, 0.55));
const vec3 kSky = vec3(0.62, 0.78, 0.95);
void main() {
  vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
  vec3 toEye = uEye - vWorld;
  if (dot(n, toEye) < 0.0) n = -n;
  float diffuse = max(dot(n, kLight), 0.0);
  vec3 lit = uColor.rgb * (0.42 + 0.58 * diffuse);
  float fog = clamp((length(toEye) - 60.0) / 240.0, 0.0, 0.6);
  fragColor = vec4(mix(lit, kSky, fog), uColor.a);
}
)";

constexpr float kFovY = 60, kNear = 0.3f, kFar = 1200;

}  // namespace

CameraPose sceneCamera(Engine& engine) {
  CameraPose pose;
  if (GameObject cam = engine.find(names::kCamera)) {
    pose.position = cam.position();
    pose.rotation = cam.rotation();
  } else if (GameObject hero = engine.find(names::kSwordsman)) {
    pose.position = hero.position() + Vec3{0, 12, -14};
  }
  return pose;
}

WorldRenderer::WorldRenderer(const MeshSet& meshes) : meshes_(meshes), program_(kVertex, kFragment, "world") {
  uMvp_ = program_.uniform("uMvp");
  uModel_ = program_.uniform("uModel");
  uEye_ = program_.uniform("uEye");
  uColor_ = program_.uniform("uColor");
}

void WorldRenderer::draw(const std::vector<WorldShape>& shapes, const CameraPose& cam, int width, int height) {
  glViewport(0, 0, width, height);
  glClearColor(0.62f, 0.78f, 0.95f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glUseProgram(program_.id());
  const Mat4 viewProj = perspective(kFovY, static_cast<float>(width) / static_cast<float>(height > 0 ? height : 1), kNear, kFar) *
                        viewMatrix(cam.position, cam.rotation);
  const Vec3 eye = toGl(cam.position);
  glUniform3f(uEye_, eye.x, eye.y, eye.z);
  // Opaque shapes first; see-through ones after them, blended, without writing depth.
  for (int pass = 0; pass < 2; ++pass) {
    const bool blended = pass == 1;
    if (blended) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
    }
    for (const WorldShape& s : shapes) {
      if ((s.color.a < 0.999f) != blended) continue;
      const Mat4 model = modelMatrix(s.position, s.rotation, s.scale);
      const Mat4 mvp = viewProj * model;
      glUniformMatrix4fv(uMvp_, 1, GL_FALSE, mvp.data());
      glUniformMatrix4fv(uModel_, 1, GL_FALSE, model.data());
      glUniform4f(uColor_, s.color.r, s.color.g, s.color.b, s.color.a);
      meshes_.draw(s.mesh);
    }
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace kelso::window
