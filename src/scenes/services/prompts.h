// The popups that ask for a rating and offer to remove the advertisements.
#pragma once

#include "engine/core/object.h"

namespace zest {

void BuildRatePrompt(Object& root);
void BuildRemoveAdsPrompt(Object& root);
/// The kept object of VogController, with its own pair of them.
void BuildKeptPrompts(Object& root);

}  // namespace zest
