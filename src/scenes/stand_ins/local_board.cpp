/*
 * Keeps a short list of best scores for each board in the preferences, as numbers joined by
 * commas. Reporting reads the list, inserts the score, sorts, trims and writes it back; loading
 * and showing only read it. Because the list is stored from best to worst, the readers do no
 * sorting. Answers are given before the call returns.
 */
#include "scenes/stand_ins/local_board.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "data/text.h"
#include "engine/io/prefs.h"
#include "scenes/kit/kit.h"
#include "scenes/stand_ins/sheet.h"

namespace zest {
namespace {

constexpr int kPlaces = 5;
constexpr const char* kPlayer = "You";

std::string KeyOf(const std::string& board) { return "LocalBoard" + board; }

// Pieces that are not whole numbers are skipped, so damaged text costs single entries and not the
// list.
std::vector<int> SavedScores(const std::string& board) {
  std::vector<int> scores;
  for (const std::string& text : Split(Prefs::GetString(KeyOf(board)), ',')) {
    if (const std::optional<int> score = ParseInt(text)) scores.push_back(*score);
  }
  return scores;
}

void ShowPlace(Object& card, int place, int score) {
  // Subtracting the offset puts later places lower. Five rows, 62 apart and 56 high, take 4 * 62 +
  // 56 = 304, exactly the height of the tray on an empty board.
  Object& row = Sheet::AddPatch(card, "Place", {0, 38 - Kit::InRow(place, kPlaces, 62)}, {556, 56});
  const TextStyle style = Kit::Heading(28, Sheet::kSlate);
  Kit::AddLabel(row, std::to_string(place + 1), {-236, 0}, {50, 44}, Kit::Heading(28, Sheet::kAccent));
  Kit::AddLabel(row, kPlayer, {-80, 0}, {220, 44}, Kit::Aligned(style, Align::kLeft));
  Kit::AddLabel(row, std::to_string(score), {150, 0}, {200, 44}, Kit::Aligned(style, Align::kRight));
}

void ShowEmptyBoard(Object& card) {
  Object& tray = Sheet::AddPatch(card, "Empty", {0, 38}, {556, 304});
  Kit::AddIcon(tray, "icons/trophy", {0, 36}, 170);
  Kit::AddLabel(tray, "No scores yet. Happy cooking!", {0, -96}, {500, 48}, Kit::Heading(30, Sheet::kSlate));
}

}  // namespace

void LocalBoard::LoadScores(const std::string& board, std::function<void(const std::vector<Score>&)> answer) {
  std::vector<Score> scores;
  for (const int score : SavedScores(board)) scores.push_back({kPlayer, score});
  answer(scores);
}

void LocalBoard::ReportScore(const std::string& board, int score, std::function<void(bool)> answer) {
  // A refused score leaves the saved list as it was.
  if (fails) return answer(false);
  std::vector<int> scores = SavedScores(board);
  scores.push_back(score);
  std::ranges::sort(scores, std::greater());
  // With 90, 70, 50, 40, 30 saved, a 60 pushes out the 30. A 20 would itself be cut off, and still
  // be answered with true.
  if (std::ssize(scores) > kPlaces) scores.resize(kPlaces);
  Prefs::SetString(KeyOf(board), fmt::to_string(fmt::join(scores, ",")));
  answer(true);
}

void LocalBoard::ShowBoard(const std::string& board) {
  Object& card =
      Sheet::Open("LeaderboardSheet", "Leaderboard", "Test board: only this computer's scores", {620, 580});
  const std::vector<int> scores = SavedScores(board);
  if (scores.empty()) ShowEmptyBoard(card);
  // Bounded by the list as well, as there may be fewer scores than places.
  for (int place = 0; place < kPlaces && place < std::ssize(scores); ++place) {
    ShowPlace(card, place, scores[place]);
  }
  Sheet::AddChoice(card, Sheet::Choice::kOnly, "Done", {});
}

}  // namespace zest
