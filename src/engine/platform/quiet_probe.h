// System libraries complain at length on the terminal while they look for a device that is not there. This drops what
// is written to stderr for as long as it lives, so that the game can say what matters in one line.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace dusk {

class QuietProbe {
 public:
  QuietProbe() : terminal_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~QuietProbe() {
    dup2(terminal_, STDERR_FILENO);
    close(terminal_);
  }
  QuietProbe(const QuietProbe&) = delete;
  QuietProbe& operator=(const QuietProbe&) = delete;

 private:
  int terminal_;
};

}  // namespace dusk
