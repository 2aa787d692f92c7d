// Makes scenery of many parts cheaper to draw: one picture for all of them, and one mesh for those that
// never move.
#pragma once

#include <span>
#include <vector>

#include "engine/draw/mesh.h"

namespace zest {

enum class TextureFormat {
  kRGB24,  ///< Opaque.
  kRGBA32,
};

class CombineMeshesAndTextures : public Component {
 public:
  /// Each has a MeshRenderer. Their pictures are of one size, and they take the first one's colour.
  std::vector<Ref<Object>> objectsToCombine;
  /// A wish to the painter. The desktop's has no mip maps for pictures that are made while the game runs.
  bool useMipMaps = true;
  TextureFormat textureFormat = TextureFormat::kRGB24;

  /// The cells along one side of the atlas for these objects' pictures: 1, 2, 4 or 8, and 0 for too many.
  static int GetTextureSize(std::span<const Ref<Object>> objects);

 private:
  void OnCreate() override { Combine(); }
  void Combine();
  void MergeStaticMeshes();
};

}  // namespace zest
