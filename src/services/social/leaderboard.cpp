/*
 * Signs in at start, then logs the scores of the one configured board; showing the board and
 * posting a score also go through the service. Without a service, these entry points do nothing.
 * m_Leaderboard stays empty until sign-in succeeds, and so tells ShowUI whether scores can be
 * loaded.
 */
#include "services/social/leaderboard.h"

#include "engine/core/log.h"
#include "engine/io/application.h"
#include "services/service_links.h"
#include "services/social/leaderboard_service.h"

namespace zest {
namespace {

LeaderboardService* Boards() { return Service<LeaderboardService>::Get(); }
std::string BoardId() { return ServiceValue(ServiceSetting::kLeaderboardId); }

}  // namespace

void Leaderboard::OnStart() {
  if (!Boards()) return;
  // The answer may come frames later, so it holds a Ref and is dropped if the component has gone
  // by then.
  Boards()->Authenticate([self = Ref(*this)](bool succeeded) {
    if (self) self->OnAuthenticated(succeeded);
  });
}

void Leaderboard::OnAuthenticated(bool succeeded) {
  if (!succeeded) return Log::Info("Failed to authenticate");
  Log::Info("Authenticated, checking scores...");
  m_Leaderboard = BoardId();
  LoadScores();
}

void Leaderboard::LoadScores() {
  // Needs m_Leaderboard to be filled, as value() throws on an empty optional. Both callers see to
  // that.
  Boards()->LoadScores(m_Leaderboard.value(), [](const std::vector<LeaderboardService::Score>& scores) {
    Log::Info("Received {} scores", scores.size());
    for (const auto& [player, value] : scores) Log::Info("{}: {}", player, value);
  });
}

void Leaderboard::ShowUI() {
  if (!Boards()) return;
  Boards()->ShowBoard(BoardId());
  if (m_Leaderboard) LoadScores();
}

void Leaderboard::PostScore(int score) {
  if (!Boards()) return;
  // Static, so it asks for the id itself instead of using m_Leaderboard, and it does not check for
  // a sign-in.
  Log::Info("Reporting score {} on leaderboard {}", score, BoardId());
  Boards()->ReportScore(BoardId(), score, [](bool succeeded) {
    Log::Info(succeeded ? "Reported score successfully" : "Failed to report score");
  });
}

}  // namespace zest
