/*
 * Draws one frame of world shapes for one camera. The frame-wide uniforms go into every surface
 * program first; then the shapes, culled and ordered elsewhere, pass one by one to drawShape,
 * which picks the program by surface and uploads what differs per shape. The depth, blend and
 * culling switches are set back at the end, so later drawing does not inherit them.
 */
#include "app/window/world_renderer.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/window/gl_math.h"
#include "app/window/occlusion.h"
#include "app/window/shader_sources.h"

namespace kelso::window {

namespace {

// Both the clear colour and the uSky of every surface program, so the background and the shading
// share one value.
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

WorldRenderer::SurfaceUniforms::SurfaceUniforms(const GlProgram& program)
    : mvp(program.uniform("uMvp")),
      model(program.uniform("uModel")),
      normal(program.uniform("uNormal")),
      eye(program.uniform("uEye")),
      color(program.uniform("uColor")),
      flash(program.uniform("uFlash")),
      sky(program.uniform("uSky")),
      fog(program.uniform("uFog")) {}

// Only a reference is kept: the mesh set must outlive the renderer.
WorldRenderer::WorldRenderer(const MeshSet& meshes) : meshes_(meshes), surfaces_(kWorldShaders) {}

void WorldRenderer::drawShape(const WorldShape& s, const glm::mat4& viewProj) {
  // glUniform calls act on the program in use, so this has to come before them.
  const SurfaceUniforms& p = surfaces_.use(modeOf(s.surface));
  const glm::mat4 model = modelMatrix(s.position, s.rotation, s.scale);
  const glm::mat4 mvp = viewProj * model;
  // Plain use of the model matrix would tilt normals under an uneven scale; the inverse transpose
  // keeps them perpendicular to the surface.
  const glm::mat3 normal = glm::inverseTranspose(glm::mat3(model));
  glUniformMatrix4fv(p.mvp, 1, GL_FALSE, glm::value_ptr(mvp));
  glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(p.normal, 1, GL_FALSE, glm::value_ptr(normal));
  glUniform4f(p.color, s.color.r, s.color.g, s.color.b, s.color.a);
  glUniform1f(p.flash, s.flash);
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
  const glm::vec3 eye = toGl(cam.eye);
  surfaces_.setEach([&](const SurfaceUniforms& p) {
    glUniform3f(p.eye, eye.x, eye.y, eye.z);
    glUniform3f(p.sky, kSky.r, kSky.g, kSky.b);
    // The second value is one over the fog's length, 1 / 250 = 0.004: (distance - 70) * 0.004 is 0
    // at 70, 0.5 at 195 and 1 at 320.
    glUniform2f(p.fog, kFogStart, 1 / (kFogEnd - kFogStart));
  });

  // Neither what lies outside the view nor what walls hide wholly is drawn: the rasterizer would
  // spend on them nearly what it spends on what is seen.
  bool blending = false;
  for (const WorldShape* s : shapesToDraw(cam, drawOrder(shapes, cam.eye))) {
    // Blending is switched on once and stays on, which is right only because every opaque shape
    // comes before the first blended one.
    if (s->blended() && !blending) {
      blending = true;
      glEnable(GL_BLEND);
      // See-through shapes are still tested against the opaque depth but do not hide one another.
      glDepthMask(GL_FALSE);
    }
    // Light adds up; glass and shadows cover.
    if (blending) glBlendFunc(GL_SRC_ALPHA, s->surface == Surface::Glow ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    drawShape(*s, cam.viewProj);
  }
  // glClear obeys the depth mask, so leaving it off would keep the next frame's depth from being
  // cleared.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace kelso::window
