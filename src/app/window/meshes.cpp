#include "app/window/meshes.h"

#include <cmath>

namespace kelso::window {

namespace {

constexpr float kPi = 3.14159265f;

void tri(std::vector<float>& v, const float* a, const float* b, const float* c) {
  v.insert(v.end(), a, a + 3);
  v.insert(v.end(), b, b + 3);
  v.insert(v.end(), c, c + 3);
}

std::vector<float> box() {
  std::vector<float> v;
  // Each face: fixed axis a with sign s, spanned by the two other axes.
  for (int a = 0; a < 3; ++a)
    for (float s : {-0.5f, 0.5f}) {
      int u = (a + 1) % 3, w = (a + 2) % 3;
      float p[4][3];
      const float cu[4] = {-0.5f, 0.5f, 0.5f, -0.5f}, cw[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
      for (int k = 0; k < 4; ++k) {
        p[k][a] = s;
        p[k][u] = cu[k];
        p[k][w] = cw[k];
      }
      tri(v, p[0], p[1], p[2]);
      tri(v, p[0], p[2], p[3]);
    }
  return v;
}

std::vector<float> sphere(int rings, int segs) {
  std::vector<float> v;
  auto at = [&](int r, int s, float* out) {
    float th = kPi * r / rings, ph = 2 * kPi * s / segs;
    out[0] = 0.5f * std::sin(th) * std::cos(ph);
    out[1] = 0.5f * std::cos(th);
    out[2] = 0.5f * std::sin(th) * std::sin(ph);
  };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segs; ++s) {
      float a[3], b[3], c[3], d[3];
      at(r, s, a), at(r + 1, s, b), at(r + 1, s + 1, c), at(r, s + 1, d);
      if (r > 0) tri(v, a, b, d);
      if (r < rings - 1) tri(v, b, c, d);
    }
  return v;
}

std::vector<float> cylinder(int segs) {
  std::vector<float> v;
  for (int s = 0; s < segs; ++s) {
    float p0 = 2 * kPi * s / segs, p1 = 2 * kPi * (s + 1) / segs;
    float a[3] = {0.5f * std::cos(p0), -0.5f, 0.5f * std::sin(p0)};
    float b[3] = {0.5f * std::cos(p1), -0.5f, 0.5f * std::sin(p1)};
    float c[3] = {b[0], 0.5f, b[2]};
    float d[3] = {a[0], 0.5f, a[2]};
    tri(v, a, b, c);
    tri(v, a, c, d);
  }
  return v;
}

}  // namespace

std::vector<float> meshVertices(MeshKind kind) {
  switch (kind) {
    case MeshKind::Box:
      return box();
    case MeshKind::Sphere:
      return sphere(10, 16);
    case MeshKind::Cylinder:
      return cylinder(16);
    case MeshKind::Quad:
      return {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0};
  }
  return {};
}

MeshSet::MeshSet() {
  for (int k = 0; k < 4; ++k) {
    std::vector<float> v = meshVertices(static_cast<MeshKind>(k));
    Mesh& m = meshes_[k];
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    m.count = static_cast<GLsizei>(v.size() / 3);
  }
  glBindVertexArray(0);
}

MeshSet::~MeshSet() {
  for (Mesh& m : meshes_) {
    glDeleteBuffers(1, &m.vbo);
    glDeleteVertexArrays(1, &m.vao);
  }
}

void MeshSet::draw(MeshKind k) const {
  const Mesh& m = get(k);
  glBindVertexArray(m.vao);
  glDrawArrays(GL_TRIANGLES, 0, m.count);
}

}  // namespace kelso::window
