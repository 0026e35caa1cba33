/*
 * Starts the opener program for an address that passes the check and gives its process id to a new
 * thread, which waits for the exit and posts a warning to the main loop when the status is not
 * zero. The mutex guards the list of those threads.
 */
#include "engine/device/DesktopOpener.h"

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/device/ProcessLauncher.h"

namespace engine {

DesktopOpener::~DesktopOpener() {
  // An opener may keep running (a browser it started); the game does not wait for it.
  std::lock_guard lock(mutex_);
  // Destroying a joinable thread ends the whole process, so each is let go first. The threads hold
  // copies, not this object.
  for (auto& t : waiters_) t.detach();
}

bool DesktopOpener::Acceptable(const std::string& address) {
  if (address.empty() || address[0] == '-') return false;
  for (unsigned char c : address)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

bool DesktopOpener::Open(const std::string& address) {
  if (!Acceptable(address)) {
    Log::Warning(Cat("Refusing to open the address \"", address, "\""));
    return false;
  }
  std::string error;
  int pid = ProcessLauncher::Start({program_, address}, error);
  if (pid < 0) {
    Log::Warning(Cat("Cannot open ", address, ": ", error));
    return false;
  }
  std::lock_guard lock(mutex_);
  waiters_.emplace_back([pid, address, program = program_] {
    int status = ProcessLauncher::Wait(pid);
    if (status != 0)
      MainQueue::Post([address, program, status] {
        Log::Warning(Cat(program, " could not open ", address, " (exit status ", status, ")"));
      });
  });
  return true;
}

void DesktopOpener::WaitForAll() {
  std::vector<std::thread> waiting;
  {
    // Taken under the lock but joined outside it, so a slow opener does not block Open on another
    // thread.
    std::lock_guard lock(mutex_);
    waiting.swap(waiters_);
  }
  for (auto& t : waiting) t.join();
}

}  // namespace engine
