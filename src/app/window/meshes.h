#pragma once
// The unit shapes the world is drawn with, as triangle lists in vertex buffers: a box of
// size 1, a sphere of diameter 1 and an open cylinder of diameter 1 and height 1 (a capsule
// is a cylinder with a sphere at each end).
#include <vector>

#include <epoxy/gl.h>

namespace kelso::window {

struct Mesh {
  GLuint vao = 0, vbo = 0;
  GLsizei count = 0;
};

enum class MeshKind { Box, Sphere, Cylinder, Quad };

// Vertex positions, three floats each. Quad: the unit square [0, 1]^2 at z = 0.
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
  Mesh meshes_[4];
};

}  // namespace kelso::window
