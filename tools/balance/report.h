// The balance table, and the figures that the level lists must meet.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "balance/career.h"

namespace zest {

/// Prints the table of one restaurant from its careers, one for each seed. Gives the figures that it misses.
std::vector<std::string> ReportRestaurant(std::span<const Career> careers);

}  // namespace zest
