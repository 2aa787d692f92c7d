// The social network on which a player signs in and tells friends about the game.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/painter.h"

namespace zest {

/// Reached through `Service<SocialNetwork>`. Its answers may come inside a call or frames later.
class SocialNetwork {
 public:
  static constexpr std::string_view kNameQuery = "/me?fields=first_name";
  static constexpr std::string_view kNameField = "first_name";
  static constexpr std::string_view kPictureQuery = "/me/picture?type=square&height=128&width=128";

  struct Result {
    std::string error;
    bool cancelled = false;
    std::string rawReply;
    std::map<std::string, std::string, std::less<>> fields;
    std::optional<Bitmap> picture;
  };
  using Answer = std::function<void(const Result&)>;

  struct Post {
    std::string link, title, description;
  };

  virtual ~SocialNetwork() = default;

  /// `onGameShown` hears false when a screen of the network's own covers the game, and true when it has gone.
  virtual void Initialize(std::function<void()> onInitialized, std::function<void(bool)> onGameShown) = 0;
  virtual bool IsInitialized() const = 0;
  /// Reports that the game is being played.
  virtual void ActivateApp() = 0;

  /// A login lasts from run to run.
  virtual bool IsLoggedIn() const = 0;
  virtual void LogIn(const std::vector<std::string>& readPermissions, Answer answer) = 0;
  virtual void LogOut() = 0;
  virtual void Get(std::string_view query, Answer answer) = 0;
  virtual void ShareLink(const Post& post, Answer answer) = 0;
};

}  // namespace zest
