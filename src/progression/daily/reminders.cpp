/*
 * Keeps a fixed set of reminders scheduled while the player is away. OnStart clears what is shown
 * or scheduled and registers the channel that the reminders are sent on. OnBackground then walks
 * the table and schedules each entry at its delay from that moment. Without a notification service
 * both do nothing.
 */
#include "progression/daily/reminders.h"

#include "engine/basics.h"
#include "engine/host/notifications.h"
#include "engine/io/application.h"

namespace zest {
namespace {

using namespace std::chrono_literals;

// An entry's id is this plus its place in the table, so the six use 1000 to 1005. Reordering the
// table changes which reminder an id stands for.
constexpr int kFirstId = 1000;
constexpr const char* kChannel = "channel_id_getback";

struct Reminder {
  std::chrono::minutes delay;
  const char* title;
  const char* text;
};

constexpr Reminder kReminders[] = {
    {10min, "Haven’t you started Cooking Today 🍳!",
     "Some ingredients are rotting in your kitchen, come back quickly and restock!?🍳"},
    {30min, "Have you Upgraded your Kitchen?",
     "You left your best dish on the stove,come back quickly before a classic dish has to be thrown in the "
     "bin!♨️♨️"},
    {1h, "Special day for your Restaurant!👨🏼🍳",
     "👨🏼🍳A true chef doesn’t take a long break👨🏼🍳return to show everyone who the true "
     "kitchen warrior is!"},
    {12h, "Need Help for making yummy Cuisines🌮?",
     "Hey! I am here, I will be helping you.🌮?❓,It’s not fair to keep your customers waiting in the "
     "queue for your bestsellers!"},
    {24h, "Are you New to Cooking👩👨🍳?",
     "The best is yet to unfold.👩👨🍳,return to your kitchen to explore the pantry full of exotic ingredients "
     "as a reward!"},
    {48h, "Retry all levels!",
     "The cook off is about to begin!,Game face on and show your true calibre as the next big chef!"},
};

}  // namespace

void MyLocalNotifications::OnStart() {
  Notifications* service = Service<Notifications>::Get();
  if (!service) return;
  service->CancelAllShown();
  service->CancelAllScheduled();
  service->RegisterChannel({.id = kChannel,
                            .name = "Default Channel GetBack",
                            .description = "Get Back Notification",
                            .importance = Notifications::Importance::kDefault});
}

void MyLocalNotifications::OnBackground() {
  using Status = Notifications::Status;
  Notifications* service = Service<Notifications>::Get();
  if (!service) return;
  for (int index = 0; index < std::ssize(kReminders); ++index) {
    const int id = kFirstId + index;
    const Status status = service->StatusOf(id);
    // A delivered reminder is not sent again here. One still scheduled is cancelled and set anew,
    // so its delay counts from the latest leaving: the 10 minute one, set at 12:00, moves to 12:18
    // if the player leaves again at 12:08.
    if (status == Status::kDelivered || status == Status::kUnavailable) continue;
    if (status == Status::kScheduled) service->Cancel(id);
    const Reminder& reminder = kReminders[index];
    service->Schedule(id, {.channel = kChannel,
                           .title = reminder.title,
                           .text = reminder.text,
                           .smallIcon = "icon_1",
                           .largeIcon = "icon_0",
                           .fireTime = Time::WallClock() + reminder.delay});
  }
}

void LifeNotification::OnBackground() { Log::Info("enable the life notif here"); }

}  // namespace zest
