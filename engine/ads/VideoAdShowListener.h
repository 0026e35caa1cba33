#pragma once
// Told what happens during one show of a placement. The service owns the listener until that
// show ends, and it may outlive the scene that made it: hold only Refs to scene objects and plain
// values in it, so that it can still do its own bookkeeping when its scene has gone.

#include <string>

namespace engine {

class VideoAdShowListener {
 public:
  enum class Error { NotInitialized, NotReady, VideoPlayerError, InvalidArgument, NoConnection, AlreadyShowing, Internal };
  enum class CompletionState { Skipped, Completed, Unknown };
  static const char* ErrorName(Error e) {
    switch (e) {
      case Error::NotInitialized: return "NOT_INITIALIZED";
      case Error::NotReady: return "NOT_READY";
      case Error::VideoPlayerError: return "VIDEO_PLAYER_ERROR";
      case Error::InvalidArgument: return "INVALID_ARGUMENT";
      case Error::NoConnection: return "NO_CONNECTION";
      case Error::AlreadyShowing: return "ALREADY_SHOWING";
      case Error::Internal: return "INTERNAL_ERROR";
    }
    return "?";
  }
  static const char* StateName(CompletionState s) {
    switch (s) {
      case CompletionState::Skipped: return "SKIPPED";
      case CompletionState::Completed: return "COMPLETED";
      case CompletionState::Unknown: return "UNKNOWN";
    }
    return "?";
  }

  virtual ~VideoAdShowListener() = default;
  virtual void OnVideoShowFailure(const std::string& placement, Error error, const std::string& message) = 0;
  virtual void OnVideoShowStart(const std::string& placement) = 0;
  virtual void OnVideoShowClick(const std::string& placement) = 0;
  virtual void OnVideoShowComplete(const std::string& placement, CompletionState state) = 0;
};

}  // namespace engine
