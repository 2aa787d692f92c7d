#include "stations/main/trash_bin.h"

#include <glm/geometric.hpp>

#include "engine/core/find.h"

namespace zest {
namespace {

constexpr Color kTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void TrashBin::playSfx(std::string clip) {
  deleteSfx->clip = std::move(clip);
  if (!deleteSfx->IsPlaying()) deleteSfx->Play();
}

// Dishes are made and thrown away all through a level, so it looks again every time.
void TintingTrashBin::OnFrame() {
  isCloseEnoughToTrashbin = false;
  for (const std::string_view tag : {kDishTag, kFoodTag}) {
    for (const Ref<Object> thing : FindAllByTag(tag))
      isCloseEnoughToTrashbin = glm::distance(object().Position(), thing->Position()) < reach;
  }
  sprite().color = isCloseEnoughToTrashbin ? kTint : kWhite;
}

}  // namespace zest
