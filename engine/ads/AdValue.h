#pragma once

#include <cstdint>
#include <string>

namespace engine {

// What an advertisement earned, as its paid event reports it (value in millionths).
struct AdValue {
  std::string currencyCode;
  int64_t value = 0;
};

}  // namespace engine
