#pragma once
// Opens addresses with the desktop's opener (xdg-open), started with an argument vector. An
// address is refused when it is empty, starts with '-' (the opener would read it as a switch)
// or holds control characters. The opener runs on its own; a waiter thread reports a non-zero
// exit to the log through the main-loop queue. Where no opener is installed, opening logs a
// warning and the game goes on.

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/AddressOpener.h"

namespace engine {

class DesktopOpener : public AddressOpener {
 public:
  explicit DesktopOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  ~DesktopOpener() override;
  DesktopOpener(const DesktopOpener&) = delete;
  DesktopOpener& operator=(const DesktopOpener&) = delete;

  bool Open(const std::string& address) override;
  // Waits until every opener started so far has finished (tests).
  void WaitForAll();

  static bool Acceptable(const std::string& address);

 private:
  std::string program_;
  std::mutex mutex_;
  std::vector<std::thread> waiters_;
};

}  // namespace engine
