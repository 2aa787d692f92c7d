// The service that keeps players' scores and ranks them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zest {

/// Reached through `Service<LeaderboardService>`. Its answers may come inside a call or frames later.
class LeaderboardService {
 public:
  struct Score {
    std::string player;
    int value;
  };

  virtual ~LeaderboardService() = default;

  virtual void Authenticate(std::function<void(bool succeeded)> answer) = 0;
  /// The best first.
  virtual void LoadScores(const std::string& board,
                          std::function<void(const std::vector<Score>&)> answer) = 0;
  virtual void ReportScore(const std::string& board, int score,
                           std::function<void(bool succeeded)> answer) = 0;
  /// The service's own screen.
  virtual void ShowBoard(const std::string& board) = 0;
};

}  // namespace zest
