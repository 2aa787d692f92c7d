/*
 * Builds a shared backdrop by adding its pictures from back to front, so the order of the calls
 * decides what covers what: the table hides the chef's lower part.
 */
#include "scenes/menu/terrace.h"

#include "scenes/kit/kit.h"

namespace zest {

Object& AddTerrace(Object& parent, Picture chefMood) {
  Object& terrace = Kit::AddGroup(parent, "Terrace");
  Kit::AddImage(terrace, "menu/backdrop");
  Kit::Bob(Kit::AddImage(terrace, chefMood, {-425, -8}, {418, 495}).object(), 4, 3);
  Kit::AddImage(terrace, "menu/table", {0, -262});

  Object& logo = Kit::AddGroup(terrace, "Logo", {40, 178});
  Kit::AddRays(logo, {0, -10}, 820).opacity = 0.55f;
  Kit::Bob(Kit::AddImage(logo, "menu/logo").object(), 6, 4);
  Kit::AddSparkles(logo, {0, -10}, {680, 200});
  return logo;
}

}  // namespace zest
