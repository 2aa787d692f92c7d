// The desktop's stand-in for a leaderboard service: the best scores of this saved game.
#pragma once

#include "services/social/leaderboard_service.h"

namespace zest {

class LocalBoard : public LeaderboardService {
 public:
  bool fails = false;  ///< Neither the player nor a score is accepted.

  void Authenticate(std::function<void(bool)> answer) override { answer(!fails); }
  void LoadScores(const std::string& board, std::function<void(const std::vector<Score>&)> answer) override;
  void ReportScore(const std::string& board, int score, std::function<void(bool)> answer) override;
  void ShowBoard(const std::string& board) override;
};

}  // namespace zest
