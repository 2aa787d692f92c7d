// Signs the player in to the leaderboard, and opens its screen.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"

namespace zest {

class Leaderboard : public Component {
 public:
  void ShowUI();
  static void PostScore(int score);

 private:
  void OnStart() override;
  void OnAuthenticated(bool succeeded);
  void LoadScores();

  std::optional<std::string> m_Leaderboard;  ///< The board's id, once the player is signed in.
};

}  // namespace zest
