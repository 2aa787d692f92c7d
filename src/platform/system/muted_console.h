// Keeps the complaints of system libraries off the console while they probe for devices.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace zest {

/// Standard error is discarded while this lives.
class MutedConsole {
 public:
  MutedConsole() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~MutedConsole() {
    dup2(console, STDERR_FILENO);
    close(console);
  }
  MutedConsole(const MutedConsole&) = delete;
  MutedConsole& operator=(const MutedConsole&) = delete;

 private:
  int console = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace zest
