// The reminders that call a player back who has left the game.
#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace zest {

/// Schedules six reminders whenever the game goes to the background, and withdraws them all when it starts.
class MyLocalNotifications : public Component {
 private:
  void OnStart() override;
  void OnBackground() override;
};

/// The reminder that the lives are full again has its wording, but is not sent.
class LifeNotification : public Component {
 public:
  static constexpr std::string_view kIdentifier = "Life_Full_Notif";
  static constexpr std::string_view kText =
      "😊 We all know how important a LIFE is.. You’ve got a life.\n"
      "💖 Let’s not waste it. Play and serve your hungry customers 🌮.";

 private:
  void OnBackground() override;
};

}  // namespace zest
