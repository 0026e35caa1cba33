#pragma once

#include <string>

namespace engine {

// Why the first advertising service could not load or show an advertisement.
struct AdError {
  int code = 0;
  std::string message;
  const std::string& GetMessage() const { return message; }
};

}  // namespace engine
