// The ten regulars, each with a bubble and a patience bar, waiting unseen outside the door.
#pragma once

#include <span>
#include <vector>

#include "engine/core/object.h"

namespace zest {

std::vector<Ref<Object>> AddCustomers(Object& root, std::span<const Vec3> seats);

}  // namespace zest
