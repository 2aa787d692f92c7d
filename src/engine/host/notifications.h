// The service that shows messages outside the game, at a later time.
#pragma once

#include <chrono>
#include <string>

namespace zest {

class Notifications {
 public:
  enum class Status { kUnavailable = -1, kUnknown, kScheduled, kDelivered };
  enum class Importance { kNone = 0, kLow = 2, kDefault = 3, kHigh = 4 };

  /// Channels are discreet: no badge, light or vibration, private on a lock screen, and silent during
  /// "do not disturb".
  struct Channel {
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::kDefault;
  };

  struct Message {
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::chrono::system_clock::time_point fireTime;
  };

  virtual ~Notifications() = default;

  virtual void RegisterChannel(const Channel& channel) = 0;
  virtual Status StatusOf(int id) = 0;
  /// A message on a channel that is not registered is dropped.
  virtual void Schedule(int id, const Message& message) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAllShown() = 0;
  virtual void CancelAllScheduled() = 0;
  /// For the frame loop, also while the game is in the background.
  virtual void DeliverDue() = 0;
};

}  // namespace zest
