// The looks that plates, food and side orders take as they are worked on. A station asks for one by its name
// in the restaurant's resource folder; which picture that is, is the kitchen's affair.
#pragma once

#include <string>
#include <string_view>

#include "engine/draw/picture.h"

namespace zest {

std::string ResourcePath(int restaurant, std::string_view name);

void RegisterMaterial(int restaurant, std::string_view name, Picture picture);
/// No picture for an empty name. Any other that is not registered is a fault.
Picture LoadMaterial(int restaurant, std::string_view name);

}  // namespace zest
