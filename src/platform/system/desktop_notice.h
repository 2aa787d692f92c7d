// A message among the desktop's own notifications.
#pragma once

#include <memory>

#include "engine/host/notifications.h"

namespace zest {

/// Letting go of the result takes it down again. Empty on a desktop that has no notifications.
std::shared_ptr<void> ShowDesktopNotice(const Notifications::Message& message,
                                        Notifications::Importance importance);

}  // namespace zest
