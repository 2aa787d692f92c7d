// The desktop's stand-in for a phone's notifications: a stored schedule, delivered while the game is open.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "engine/host/host.h"
#include "engine/host/notifications.h"

namespace zest {

class NotificationSchedule : public Notifications {
 public:
  static constexpr const char* kFileName = "notifications.json";

  /// Puts a message before the player, until the result is let go.
  using Presenter = std::function<std::shared_ptr<void>(const Message&, Importance)>;

  /// Without a presenter, messages are delivered unseen.
  NotificationSchedule(const std::filesystem::path& dataFolder, Device& device, Presenter present = {});

  void RegisterChannel(const Channel& channel) override { channels[channel.id] = channel; }
  Status StatusOf(int id) override;
  void Schedule(int id, const Message& message) override;
  void Cancel(int id) override;
  void CancelAllShown() override { CancelAll(Status::kDelivered); }
  void CancelAllScheduled() override { CancelAll(Status::kScheduled); }
  void DeliverDue() override;

 private:
  struct Entry {
    Message message;
    Status status = Status::kScheduled;
    std::shared_ptr<void> onScreen;
  };

  void CancelAll(Status status);
  void Load();
  void Store();

  std::filesystem::path file;
  Device& device;
  Presenter present;
  std::map<std::string, Channel> channels;
  std::map<int, Entry> entries;
};

}  // namespace zest
