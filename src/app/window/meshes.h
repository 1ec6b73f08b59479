#pragma once
// The unit shapes the world is drawn with, as triangle lists in vertex buffers with a normal per
// vertex, every triangle wound counter-clockwise seen from outside: a box of size 1, a sphere of
// diameter 1, a closed cylinder and a cone of diameter 1 and height 1 (the cone's tip at +y), and
// the screen-space unit quad.
#include <vector>

#include <epoxy/gl.h>

namespace kelso::window {

struct Mesh {
  GLuint vao = 0, vbo = 0;
  GLsizei count = 0;
};

enum class MeshKind { Box, Sphere, Cylinder, Cone, Quad };
inline constexpr int kMeshKinds = 5;

// Six floats a vertex: position, then normal. Quad: the unit square [0, 1]^2 at z = 0.
std::vector<float> meshVertices(MeshKind kind);

class MeshSet {
 public:
  MeshSet();
  ~MeshSet();
  MeshSet(const MeshSet&) = delete;
  MeshSet& operator=(const MeshSet&) = delete;
  const Mesh& get(MeshKind k) const { return meshes_[static_cast<int>(k)]; }
  void draw(MeshKind k) const;

 private:
  Mesh meshes_[kMeshKinds];
};

}  // namespace kelso::window
