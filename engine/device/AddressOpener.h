#pragma once
// Opening an address (a web page, the store page, a folder) with whatever the device opens it.

#include <string>

namespace engine {

class AddressOpener {
 public:
  virtual ~AddressOpener() = default;
  // False (with a warning in the log) when the address could not be handed over.
  virtual bool Open(const std::string& address) = 0;
};

}  // namespace engine
