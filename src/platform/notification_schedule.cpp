/*
 * Keeps notifications by id, hands them to the presenter once they are due, and saves them as JSON
 * so that they outlast a restart. The constructor loads the file, and each change after that
 * writes it whole. No timer runs here: a notification is delivered when DeliverDue is called,
 * directly or through StatusOf.
 */
#include "platform/notification_schedule.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace zest {

using Clock = std::chrono::system_clock;

NotificationSchedule::NotificationSchedule(const std::filesystem::path& dataFolder, Device& device,
                                           Presenter present)
    : file(dataFolder / kFileName), device(device), present(std::move(present)) {
  Load();
}

Notifications::Status NotificationSchedule::StatusOf(int id) {
  // Comes first so that the answer fits the present time: a message due a minute ago reads as
  // delivered.
  DeliverDue();
  const auto found = entries.find(id);
  return found == entries.end() ? Status::kUnknown : found->second.status;
}

void NotificationSchedule::Schedule(int id, const Message& message) {
  if (!channels.contains(message.channel)) return;
  // Scheduling an id again replaces its whole entry, even one already delivered.
  entries[id] = {message};
  Store();
}

void NotificationSchedule::Cancel(int id) {
  if (entries.erase(id) > 0) Store();
}

void NotificationSchedule::CancelAll(Status status) {
  if (std::erase_if(entries, [status](const auto& entry) { return entry.second.status == status; }) > 0)
    Store();
}

void NotificationSchedule::DeliverDue() {
  for (auto& [id, entry] : entries) {
    if (entry.status != Status::kScheduled || entry.message.fireTime > device.Now()) continue;
    // Set whether or not anything is shown. An entry that falls due while its channel is unknown
    // or has importance kNone is used up silently, so channels have to be in place before this
    // runs.
    entry.status = Status::kDelivered;
    const auto channel = channels.find(entry.message.channel);
    if (present && channel != channels.end() && channel->second.importance != Importance::kNone) {
      entry.onScreen = present(entry.message, channel->second.importance);
    }
    // Saved after each delivery, so that a restart does not show it again.
    Store();
  }
}

void NotificationSchedule::Load() {
  std::ifstream stored(file);
  if (!stored) return;
  try {
    // The text is parsed whole before the first entry is made, so broken JSON adds nothing. A
    // missing or mistyped field ends the loading at that item and keeps the ones before it.
    for (const auto& item : nlohmann::json::parse(stored)) {
      const Message message{item.at("channel"),   item.at("title"),
                            item.at("text"),      item.at("smallIcon"),
                            item.at("largeIcon"), Clock::from_time_t(item.at("fireTime"))};
      entries[item.at("id")] = {message, item.at("delivered") ? Status::kDelivered : Status::kScheduled};
    }
  } catch (const std::exception& error) {
    device.Log(LogLevel::kWarning, std::string("The notification schedule is unreadable: ") + error.what());
  }
}

void NotificationSchedule::Store() {
  auto items = nlohmann::json::array();
  for (const auto& [id, entry] : entries) {
    const Message& message = entry.message;
    items.push_back({{"id", id},
                     {"channel", message.channel},
                     {"title", message.title},
                     {"text", message.text},
                     {"smallIcon", message.smallIcon},
                     {"largeIcon", message.largeIcon},
                     {"fireTime", Clock::to_time_t(message.fireTime)},
                     {"delivered", entry.status == Status::kDelivered}});
  }
  // The flush comes before the test, since a failed write could otherwise stay hidden in the
  // buffer.
  if (!(std::ofstream(file) << items.dump(1) << '\n' << std::flush)) {
    device.Log(LogLevel::kError, "The notification schedule could not be saved");
  }
}

}  // namespace zest
