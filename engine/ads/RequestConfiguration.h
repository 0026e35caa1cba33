#pragma once

#include <string>
#include <vector>

namespace engine {

// The first advertising service's request configuration.
struct RequestConfiguration {
  enum class ChildDirected { Unspecified, True, False };

  std::vector<std::string> testDeviceIds;
  ChildDirected tagForChildDirectedTreatment = ChildDirected::Unspecified;
};

}  // namespace engine
