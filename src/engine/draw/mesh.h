// Textured triangles.
#pragma once

#include <vector>

#include "engine/draw/renderer.h"

namespace zest {

struct Mesh {
  std::vector<Vec3> positions;
  std::vector<Vec2> uvs;  ///< One for each position, from (0, 0) at the picture's bottom left.
  std::vector<int> triangles;

  static Mesh Quad(Vec2 size, Plane plane = Plane::kXY);
  /// Adds another mesh's triangles, placed by `placement`.
  void Append(const Mesh& other, const Matrix& placement);
};

class MeshRenderer : public Renderer {
 public:
  explicit MeshRenderer(Mesh mesh = {}, Picture picture = {}) : mesh(std::move(mesh)), picture(picture) {}

  Mesh mesh;
  Picture picture;
  bool isStatic = false;  ///< A promise that its object never moves, so that it may be merged with others.

  void Draw(const Brush& brush) const override;
};

/// A point of light. Pictures carry their own shading, so none is changed by it.
class Light : public Component {
 public:
  Color color = kWhite;
  float range = 10;
};

}  // namespace zest
