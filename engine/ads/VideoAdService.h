#pragma once
// The second advertising service: video placements by name. Every listener call runs on the
// main loop at the start of a later frame, never inside the call that caused it. The service
// owns each listener passed to it until its answer has been given (for a show: until the show
// has ended).

#include <memory>
#include <string>

#include "engine/ads/AdMetaData.h"
#include "engine/ads/VideoAdInitListener.h"
#include "engine/ads/VideoAdLoadListener.h"
#include "engine/ads/VideoAdShowListener.h"

namespace engine {

class VideoAdService {
 public:
  virtual ~VideoAdService() = default;
  // The running world's service.
  static VideoAdService& Get();

  virtual void SetMetaData(const AdMetaData& metaData) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(const std::string& accountId, bool testMode, std::unique_ptr<VideoAdInitListener> listener) = 0;
  virtual void Load(const std::string& placement, std::unique_ptr<VideoAdLoadListener> listener) = 0;
  virtual void Show(const std::string& placement, std::unique_ptr<VideoAdShowListener> listener) = 0;
};

}  // namespace engine
