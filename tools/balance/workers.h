// Plays careers side by side. A process holds one game at a time, so each career gets a process of its own.
#pragma once

#include <vector>

#include "balance/career.h"

namespace zest {

/// Fills in the careers, `jobs` at a time. Throws if any of them fails.
void PlayCareers(std::vector<Career>& careers, int jobs);

}  // namespace zest
