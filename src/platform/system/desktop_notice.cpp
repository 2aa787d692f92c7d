/*
 * Shows a message through libnotify and ties its time on screen to the returned pointer,
 * connecting on first use and trying again on the next call if that failed.
 */
#include "platform/system/desktop_notice.h"

#include <libnotify/notify.h>

namespace zest {

std::shared_ptr<void> ShowDesktopNotice(const Notifications::Message& message,
                                        Notifications::Importance importance) {
  if (!notify_is_initted() && !notify_init("Zestwick")) return nullptr;
  NotifyNotification* notice =
      notify_notification_new(message.title.c_str(), message.text.c_str(), "zestwick");
  const bool quiet = importance == Notifications::Importance::kLow;
  notify_notification_set_urgency(notice, quiet ? NOTIFY_URGENCY_LOW : NOTIFY_URGENCY_NORMAL);
  if (!notify_notification_show(notice, nullptr)) {
    g_object_unref(notice);
    return nullptr;
  }
  // The custom deleter runs with the last copy of the pointer, and closes the notice before giving
  // up the reference that closing needs.
  return {notice, [](NotifyNotification* shown) {
            notify_notification_close(shown, nullptr);
            g_object_unref(shown);
          }};
}

}  // namespace zest
