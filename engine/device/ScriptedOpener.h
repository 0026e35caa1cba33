#pragma once
// An opener for tests: records every address, and can be told to fail.

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/AddressOpener.h"

namespace engine {

class ScriptedOpener : public AddressOpener {
 public:
  bool Open(const std::string& address) override {
    opened_.push_back(address);
    if (fail_) Log::Warning(Cat("Cannot open ", address));
    return !fail_;
  }
  void SetFail(bool fail) { fail_ = fail; }
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
  bool fail_ = false;
};

}  // namespace engine
