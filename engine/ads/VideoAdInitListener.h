/*
 * Callback interface reporting an initialisation's outcome through one of two calls, with
 * printable names for its errors.
 */
#pragma once

#include <string>

namespace engine {

// Told how the second advertising service's initialisation ended.
class VideoAdInitListener {
 public:
  enum class Error { Internal, InvalidArgument, AdBlockerDetected };
  static const char* ErrorName(Error e) {
    switch (e) {
      case Error::Internal: return "INTERNAL_ERROR";
      case Error::InvalidArgument: return "INVALID_ARGUMENT";
      case Error::AdBlockerDetected: return "AD_BLOCKER_DETECTED";
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return "?";
  }

  virtual ~VideoAdInitListener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(Error error, const std::string& message) = 0;
};

}  // namespace engine
