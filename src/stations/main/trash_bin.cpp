#include "stations/main/trash_bin.h"

#include <glm/geometric.hpp>

#include "engine/core/find.h"

namespace zest {
namespace {

constexpr float kReach = 1;
constexpr Color kTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void TrashBin::playSfx(std::string clip) {
  deleteSfx->clip = std::move(clip);
  if (!deleteSfx->IsPlaying()) deleteSfx->Play();
}

void TintingTrashBin::LookUp() {
  plates = FindAllByTag("servingPlate");
  ingredients = FindAllByTag("ingredient");
}

void TintingTrashBin::OnFrame() { Tint(kReach); }

void TintingTrashBin::Tint(float reach) {
  for (const auto* things : {&plates, &ingredients}) {
    for (const Ref<Object> thing : *things) {
      if (thing) isCloseEnoughToTrashbin = glm::distance(object().Position(), thing->Position()) < reach;
    }
  }
  sprite().color = isCloseEnoughToTrashbin ? kTint : kWhite;
}

}  // namespace zest
