#include "app/window/world_renderer.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/window/gl_math.h"
#include "app/window/shader_sources.h"

namespace kelso::window {

namespace {

constexpr Color kSky{0.62f, 0.78f, 0.95f, 1};
constexpr float kFogStart = 70, kFogEnd = 320;

int modeOf(Surface s) {
  switch (s) {
    case Surface::Floor:
      return kModeFloor;
    case Surface::Glow:
      return kModeGlow;
    case Surface::Shadow:
      return kModeShadow;
    case Surface::Lit:
      break;
  }
  return kModeLit;
}

}  // namespace

WorldRenderer::WorldRenderer(const MeshSet& meshes)
    : meshes_(meshes), program_(kWorldShader.vertex, kWorldShader.fragment, kWorldShader.name) {
  uMvp_ = program_.uniform("uMvp");
  uModel_ = program_.uniform("uModel");
  uNormal_ = program_.uniform("uNormal");
  uEye_ = program_.uniform("uEye");
  uColor_ = program_.uniform("uColor");
  uMode_ = program_.uniform("uMode");
  uFlash_ = program_.uniform("uFlash");
  uSky_ = program_.uniform("uSky");
  uFog_ = program_.uniform("uFog");
}

void WorldRenderer::drawShape(const WorldShape& s, const glm::mat4& viewProj) {
  const glm::mat4 model = modelMatrix(s.position, s.rotation, s.scale);
  const glm::mat4 mvp = viewProj * model;
  const glm::mat3 normal = glm::inverseTranspose(glm::mat3(model));
  glUniformMatrix4fv(uMvp_, 1, GL_FALSE, glm::value_ptr(mvp));
  glUniformMatrix4fv(uModel_, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(uNormal_, 1, GL_FALSE, glm::value_ptr(normal));
  glUniform4f(uColor_, s.color.r, s.color.g, s.color.b, s.color.a);
  glUniform1i(uMode_, modeOf(s.surface));
  glUniform1f(uFlash_, s.flash);
  meshes_.draw(s.mesh);
}

void WorldRenderer::draw(const std::vector<WorldShape>& shapes, const ViewCamera& cam) {
  glViewport(0, 0, cam.width, cam.height);
  glClearColor(kSky.r, kSky.g, kSky.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  // Every mesh is closed and wound alike, so only the faces toward the camera are filled.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glUseProgram(program_.id());
  const glm::vec3 eye = toGl(cam.eye);
  glUniform3f(uEye_, eye.x, eye.y, eye.z);
  glUniform3f(uSky_, kSky.r, kSky.g, kSky.b);
  glUniform2f(uFog_, kFogStart, kFogEnd);

  bool blending = false;
  for (const WorldShape* s : drawOrder(shapes, cam.eye)) {
    if (s->blended() && !blending) {
      blending = true;
      glEnable(GL_BLEND);
      glDepthMask(GL_FALSE);
    }
    // Light adds up; glass and shadows cover.
    if (blending) glBlendFunc(GL_SRC_ALPHA, s->surface == Surface::Glow ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    drawShape(*s, cam.viewProj);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace kelso::window
