// The desktop's stand-in for a social network: a name and a picture that are kept with the saved game.
#pragma once

#include "engine/core/object.h"
#include "services/social/social_network.h"

namespace zest {

class LocalProfile : public SocialNetwork {
 public:
  bool fails = false;  ///< Whatever the player agrees to ends in an error.

  void Initialize(std::function<void()> onInitialized, std::function<void(bool)> onShown) override;
  bool IsInitialized() const override { return onGameShown != nullptr; }
  void ActivateApp() override {}

  bool IsLoggedIn() const override;
  void LogIn(const std::vector<std::string>& readPermissions, Answer answer) override;
  void LogOut() override;
  void Get(std::string_view query, Answer answer) override;
  void ShareLink(const Post& post, Answer answer) override;

 private:
  /// Gives a sheet its two buttons, and tells the game that it is covered until one is pressed.
  void Ask(Object& card, std::string agreement, std::function<void()> onAgreed, Answer answer);

  std::function<void(bool)> onGameShown;
};

}  // namespace zest
