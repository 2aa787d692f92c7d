/*
 * Waits in turn for a listed popup to open and for all of them to be closed, and switches the
 * map's effects off and on at each change.
 */
#include "progression/map/world_partical_handler.h"

#include <algorithm>

namespace zest {

bool WorldParticalHandler::IsAnyPopupEnable() {
  std::erase_if(popuptoCheck, [](Ref<Object> popup) { return !popup; });
  return std::ranges::any_of(popuptoCheck, [](Ref<Object> popup) { return popup->IsSwitchedOn(); });
}

Routine WorldParticalHandler::Watch() {
  // The first wait is for an open popup, so the effects must start out switched on.
  for (bool shown = true;; shown = !shown) {
    co_await Until([this, shown] { return IsAnyPopupEnable() == shown; });
    for (const Ref<Object> effect : particalobj) SetActive(effect, !shown);
  }
}

}  // namespace zest
