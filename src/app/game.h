// Puts Zestwick together on a fresh engine. The window and the driver run the same game because both call
// this.
#pragma once

namespace zest {

enum class Surroundings {
  kDesktop,
  kHeadless,  ///< No service may reach the user's desktop.
};

/// Registers the scenes and templates, and provides the phone's services.
void SetUpGame(Surroundings surroundings);

}  // namespace zest
