/*
 * Callback interface reporting whether a placement loaded or why it did not, with printable names
 * for its errors.
 */
#pragma once

#include <string>

namespace engine {

// Told how the load of one placement ended.
class VideoAdLoadListener {
 public:
  enum class Error { InitializeFailed, Internal, InvalidArgument, NoFill, Timeout };
  static const char* ErrorName(Error e) {
    switch (e) {
      case Error::InitializeFailed: return "INITIALIZE_FAILED";
      case Error::Internal: return "INTERNAL_ERROR";
      case Error::InvalidArgument: return "INVALID_ARGUMENT";
      case Error::NoFill: return "NO_FILL";
      case Error::Timeout: return "TIMEOUT";
    }
    // Reached only by a value outside the enumerators; a new enumerator needs its own case or it
    // prints as this.
    return "?";
  }

  virtual ~VideoAdLoadListener() = default;
  virtual void OnVideoAdLoaded(const std::string& placement) = 0;
  virtual void OnVideoAdFailedToLoad(const std::string& placement, Error error, const std::string& message) = 0;
};

}  // namespace engine
