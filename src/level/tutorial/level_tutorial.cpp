/*
 * Holds the current tutorial in Instance and lets the rest of the level reach it through static
 * calls; Show, Hide and ReportBurntDish do nothing without one. ShowThisTutorial is the common
 * path of a step: hide the old message, set tutorialID, let the subclass supply the text, position
 * and cue, then make the message visible.
 */
#include "level/tutorial/level_tutorial.h"

#include <algorithm>
#include <array>

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "data/text.h"
#include "level/customer/customer_controller.h"

namespace zest {

bool LevelTutorial::IsAt(int step) { return isTutorialActive && Instance && Instance->tutorialID == step; }

// The result says whether the caller may go ahead, which is also true when no lesson is running.
// At step 3, Advance({3, 8}) shows step 4 and returns true, while Advance({5}) changes nothing and
// returns false.
bool LevelTutorial::Advance(std::initializer_list<int> steps) {
  if (!isTutorialActive) return true;
  if (std::ranges::none_of(steps, IsAt)) return false;
  Show(Instance->tutorialID + 1);
  return true;
}

void LevelTutorial::Show(int step) {
  if (Instance) Instance->ShowThisTutorial(step);
}

void LevelTutorial::Hide() {
  if (Instance) Instance->DisableAll();
}

void LevelTutorial::ReportBurntDish(std::string_view stoveName) {
  if (Instance) Instance->ShowFirstBurnDishTutorial(stoveName);
}

Key LevelTutorial::CompletedKey(int restaurant) {
  return {SharedPreferences::isResTutorialCompleted, restaurant};
}

Key LevelTutorial::StepKey(int restaurant, int step) {
  using namespace SharedPreferences;
  constexpr std::array kPrefixes{TutRes00, TutRes01, TutRes02, TutRes03, TutRes04,
                                 TutRes05, TutRes06, TutRes07, TutRes08};
  return {kPrefixes.at(restaurant), step};
}

void LevelTutorial::ShowThisTutorial(int id) {
  DisableAll();
  tutorialID = id;
  PlaceMessage(GetTutMessageAndPosition());
  EnableAll();
}

void LevelTutorial::EnableAll() {
  isTutorialActive = true;
  SetActive(TutMain, true);
  SetActive(TutBlack, true);
}

void LevelTutorial::DisableAll() {
  isTutorialActive = false;
  SetActive(TutMain, false);
  SetActive(TutBlack, false);
}

void LevelTutorial::PlaceMessage(std::string text) { stage->Present(std::move(text), TutMainPos, cue); }

// The generator goes by flags that all restaurants share, so it may not know that this lesson is due.
void LevelTutorial::PrepareLesson(std::string_view code, std::initializer_list<Ref<Object>> stations) {
  stage->lessonStations = stations;
  if (GameData::customersOrder.empty()) return;
  std::string& order = GameData::customersOrder.front();
  std::vector<std::string> items = Split(order, ',');
  if (std::ranges::find(items, code) != items.end()) return;
  // Makes room at the end, so the lesson's item can go first without exceeding the limit. With
  // room to spare, "A,S" and the code "M" become "M,A,S".
  if (items.size() == kMostOrderItems) items.pop_back();
  order = fmt::format("{},{}", code, fmt::join(items, ","));
}

void LevelTutorial::OnCreate() {
  Instance = this;
  isTutorialActive = false;
}

void LevelTutorial::OnDestroy() { isTutorialActive = false; }

}  // namespace zest
