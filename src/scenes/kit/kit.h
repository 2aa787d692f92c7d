// The look of everything on the canvas. Places and sizes are design pixels from the parent's centre, y up.
//
//     void BuildGiftPopup(Object& root) {
//       auto& popup = root.Add<GiftPopup>();
//       Object& window = Kit::AddPopup(popup, {.title = "A Gift!", .size = {640, 480},
//                                              .onClose = Call(popup, &GiftPopup::Decline)});
//       Kit::AddRays(window, {0, 30}, 320);
//       popup.amountTxt = Kit::AddAmount(window, "icons/gem", "5", {0, 30}, 90);
//       Kit::AddButton(window, "CollectBtn", {.text = "Collect", .at = Kit::Footer(window)},
//                      Call(popup, &GiftPopup::Collect));
//     }
//
// The pictures are in assets/art/ui.svg, icons.svg and chef.svg.
#pragma once

#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/popup_window.h"
#include "scenes/kit/style.h"
#include "scenes/kit/widgets.h"
