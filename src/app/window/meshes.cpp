/*
 * Generates the unit shapes as vertex lists on the CPU and uploads each to its own vertex array
 * and buffer. The solid shapes pass their triangles through tri, which settles the winding from an
 * outward direction, so the generators need not care about corner order. MeshSet makes GL calls
 * when built, drawn and destroyed, so a GL context must be current at each of those times.
 */
#include "app/window/meshes.h"

#include <cmath>

#include "platform/math.h"

namespace kelso::window {

namespace {

constexpr float kPi = 3.14159265f;

struct Vertex {
  Vec3 p, n;
};

// Appends a triangle wound counter-clockwise about `outward` (seen from that side).
void tri(std::vector<float>& v, Vertex a, Vertex b, Vertex c, const Vec3& outward) {
  // For (0,0,0), (1,0,0), (1,1,0) with outward +z, turn is (0,0,1), so b and c change places.
  // Whole vertices are swapped, which keeps each normal with its position.
  const Vec3 turn = cross(b.p - a.p, c.p - a.p);
  // The game's cross product is left-handed: counter-clockwise about n gives -n.
  if (dot(turn, outward) > 0) std::swap(b, c);
  for (const Vertex& x : {a, b, c}) v.insert(v.end(), {x.p.x, x.p.y, x.p.z, x.n.x, x.n.y, x.n.z});
}

std::vector<float> box() {
  std::vector<float> v;
  // Each face: fixed axis a with sign s, spanned by the two other axes.
  for (int a = 0; a < 3; ++a)
    for (float s : {-0.5f, 0.5f}) {
      // For a = 1 the spanning axes are u = 2 and w = 0. The corners run around the face, so 0-1-2
      // and 0-2-3 split it along one diagonal.
      const int u = (a + 1) % 3, w = (a + 2) % 3;
      const float cu[4] = {-0.5f, 0.5f, 0.5f, -0.5f}, cw[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
      Vertex p[4];
      float n[3] = {0, 0, 0};
      // Turns the offset of -0.5 or 0.5 into a unit normal of -1 or 1.
      n[a] = s * 2;
      for (int k = 0; k < 4; ++k) {
        float c[3];
        c[a] = s;
        c[u] = cu[k];
        c[w] = cw[k];
        p[k] = {{c[0], c[1], c[2]}, {n[0], n[1], n[2]}};
      }
      tri(v, p[0], p[1], p[2], p[0].n);
      tri(v, p[0], p[2], p[3], p[0].n);
    }
  return v;
}

std::vector<float> sphere(int rings, int segs) {
  std::vector<float> v;
  // Ring 0 is the pole at +y and ring `rings` the one at -y. Segment `segs` comes round to segment
  // 0, so the loops need no wrap-around.
  auto at = [&](int r, int s) {
    const float th = kPi * r / rings, ph = 2 * kPi * s / segs;
    const Vec3 n{std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph)};
    return Vertex{n * 0.5f, n};
  };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segs; ++s) {
      Vertex a = at(r, s), b = at(r + 1, s), c = at(r + 1, s + 1), d = at(r, s + 1);
      const Vec3 out = (a.n + c.n) * 0.5f;
      // At the top pole a and d coincide, at the bottom one b and c, so each end band has one
      // triangle a segment. 10 rings of 16 segments give 288 triangles.
      if (r > 0) tri(v, a, b, d, out);
      if (r < rings - 1) tri(v, b, c, d, out);
    }
  return v;
}

// A closed solid of revolution about y from radius r0 at y = -0.5 to r1 at y = 0.5.
std::vector<float> lathe(int segs, float r0, float r1) {
  std::vector<float> v;
  // For the cone the slope is 0.5: the normal (1, 0.5) is perpendicular to the side, which runs
  // (-0.5, 1).
  const float slope = r0 - r1;  // the side normal leans up as the radius shrinks
  for (int s = 0; s < segs; ++s) {
    const float p0 = 2 * kPi * s / segs, p1 = 2 * kPi * (s + 1) / segs;
    const Vec3 d0{std::cos(p0), 0, std::sin(p0)}, d1{std::cos(p1), 0, std::sin(p1)};
    const Vec3 n0 = (d0 + Vec3{0, slope, 0}).normalized(), n1 = (d1 + Vec3{0, slope, 0}).normalized();
    const Vertex a{d0 * r0 + Vec3{0, -0.5f, 0}, n0}, b{d1 * r0 + Vec3{0, -0.5f, 0}, n1};
    const Vertex c{d1 * r1 + Vec3{0, 0.5f, 0}, n1}, d{d0 * r1 + Vec3{0, 0.5f, 0}, n0};
    const Vec3 out = d0 + d1;
    tri(v, a, b, c, out);
    // With r1 = 0, c and d are the same point, so this triangle and the top cap would have no
    // area.
    if (r1 > 0) tri(v, a, c, d, out);
    const Vec3 down{0, -1, 0}, up{0, 1, 0};
    // The caps repeat the rim positions with flat normals, which keeps the edge between cap and
    // side sharp.
    tri(v, Vertex{{0, -0.5f, 0}, down}, Vertex{a.p, down}, Vertex{b.p, down}, down);
    if (r1 > 0) tri(v, Vertex{{0, 0.5f, 0}, up}, Vertex{d.p, up}, Vertex{c.p, up}, up);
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
      return lathe(16, 0.5f, 0.5f);
    case MeshKind::Cone:
      return lathe(16, 0.5f, 0);
    case MeshKind::Quad: {
      std::vector<float> v;
      // The quad skips tri, so its winding is exactly the order of these x, y pairs.
      for (float xy : {0.f, 0.f, 1.f, 0.f, 1.f, 1.f, 0.f, 0.f, 1.f, 1.f, 0.f, 1.f}) v.push_back(xy);
      std::vector<float> out;
      for (size_t i = 0; i < v.size(); i += 2) out.insert(out.end(), {v[i], v[i + 1], 0, 0, 0, 1});
      return out;
    }
  }
  return {};
}

MeshSet::MeshSet() {
  // The enum values serve as array indices here and in get, so a new kind must also raise
  // kMeshKinds.
  for (int k = 0; k < kMeshKinds; ++k) {
    std::vector<float> v = meshVertices(static_cast<MeshKind>(k));
    Mesh& m = meshes_[k];
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
    constexpr GLsizei stride = 6 * sizeof(float);
    glEnableVertexAttribArray(0);
    // The vertex array records the buffer bound at this call, so both binds must come first.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    // Counts vertices, not floats: the box has 216 floats and 36 vertices.
    m.count = static_cast<GLsizei>(v.size() / 6);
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
