#pragma once

#include <string>

namespace engine {

// The reward a rewarded advertisement grants.
struct AdReward {
  std::string type;
  double amount = 0;
};

}  // namespace engine
