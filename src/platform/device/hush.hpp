#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace wf {

/// Silences standard error while it lives. Drivers print pages as they probe for hardware; we say what came of it.
class Hush {
 public:
  Hush() {
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
  }
  Hush(const Hush&) = delete;
  Hush& operator=(const Hush&) = delete;
  ~Hush() {
    ::dup2(console_, STDERR_FILENO);
    ::close(console_);
  }

 private:
  int console_ = ::dup(STDERR_FILENO);
};

}  // namespace wf
