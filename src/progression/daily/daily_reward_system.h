// The main menu's calendar: a reward a day, which grows for a week as long as no day is missed.
#pragma once

#include <array>

#include "data/view/popup.h"
#include "engine/draw/picture.h"
#include "engine/widgets/button.h"
#include "progression/daily/calendar_rewards.h"

namespace zest {

/// GameTimeManager decides which day is on offer. While its reward waits, the popup cannot be closed.
class DailyRewardSystem : public Popup {
 public:
  static constexpr const char* kCongratulationClosing = "CloseRewardLife";
  static constexpr float kCongratulationFade = 0.5f;
  static inline const Closing kInfoClosing{"PopUpClose", 0.8f, Clock::kGame};

  struct Tile {
    Ref<Button> button;  ///< On the object whose Image is the calendar's leaf.
    Ref<Object> claimedMark;
  };

  DailyRewardSystem() : Popup({"DailyRewardPopupClose", 0.7f, Clock::kGame}) {}

  std::array<Tile, kCalendarDays> days;
  Picture todaysLeaf;
  Ref<Button> claimNow;
  Ref<Object> closeBtn;
  Ref<Object> warningBtn;  ///< Shown while the device's date is wrong.
  Ref<Object> coinPopimage, gemPopImage;
  Ref<Object> congText;
  Ref<Popup> dailyRewardInfo;

  void ClamButtonPressed(int day);
  void OnCloseBtnPressed();
  void OpenDailyRewardInfo();
  void CloseDailyRewardInfo();

 private:
  void OnEnable() override;
  void OnFrame() override;
  Button& Today() const { return *days.at(dayCount - 1).button; }
  void ShowDays();
  void GiveRewardOfTheDay(int day);
  /// Each punches its balance's picture, unless there is nothing to add.
  void AddCoins(int amount);
  void AddGems(int amount);
  Routine Congratulate();

  int dayCount = 1;
};

}  // namespace zest
