/*
 * Builds and joins indexed triangle meshes and draws them through a brush, one triangle at a time.
 */
#include "engine/draw/mesh.h"

#include <array>

namespace zest {

Mesh Mesh::Quad(Vec2 size, Plane plane) {
  Mesh quad{.positions = {}, .uvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, .triangles = {0, 1, 2, 0, 2, 3}};
  // Centres the quad: for size (2, 4), the uv (0, 1) gives (-1, 2).
  for (const Vec2 uv : quad.uvs) quad.positions.push_back(InPlane(plane, (uv - 0.5f) * size));
  return quad;
}

void Mesh::Append(const Mesh& other, const Matrix& placement) {
  const auto first = static_cast<int>(positions.size());
  for (const Vec3 position : other.positions) positions.push_back(TransformPoint(placement, position));
  uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
  // With 4 positions already here, the other mesh's index 0 becomes 4.
  for (const int index : other.triangles) triangles.push_back(first + index);
}

void MeshRenderer::Draw(const Brush& brush) const {
  const auto corner = [this](std::size_t at) {
    const int index = mesh.triangles[at];
    // Flips v, so 0.25 becomes 0.75.
    return Corner{mesh.positions[index], {mesh.uvs[index].x, 1 - mesh.uvs[index].y}};
  };
  // Leftover indexes that make no whole triangle are ignored.
  for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    brush.Polygon(picture, std::array{corner(i), corner(i + 1), corner(i + 2)}, color);
  }
}

}  // namespace zest
