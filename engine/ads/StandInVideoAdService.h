#pragma once
// The second advertising service's stand-in. Initialisation completes after 0.5 s of real time
// unless scripted to fail or to stay silent; a placement loads after its latency (1 s unless
// scripted) and stays loaded until it is shown. A show opens the full-screen placeholder:
// start when it opens, click on a tap on the card, and at the end completion with the state
// Completed (watched), Skipped (closed early) or Unknown (scripted). A placement that is not
// loaded, a service not initialised, another placeholder on screen or a scripted failure give
// a show failure instead. Every listener call goes through the main-loop queue; the service
// owns each listener until its answer (for a show, its end) has been delivered.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdScript.h"
#include "engine/ads/VideoAdService.h"

namespace engine {

class StandInVideoAdService : public VideoAdService {
 public:
  StandInVideoAdService();
  ~StandInVideoAdService() override;
  StandInVideoAdService(const StandInVideoAdService&) = delete;
  StandInVideoAdService& operator=(const StandInVideoAdService&) = delete;
  static StandInVideoAdService& Get();

  // ---- the service ----
  void SetMetaData(const AdMetaData& metaData) override;
  bool IsInitialized() const override;
  void Initialize(const std::string& accountId, bool testMode, std::unique_ptr<VideoAdInitListener> listener) override;
  void Load(const std::string& placement, std::unique_ptr<VideoAdLoadListener> listener) override;
  void Show(const std::string& placement, std::unique_ptr<VideoAdShowListener> listener) override;

  // ---- scripting ----
  void ScriptInit(AdScript::InitStep step);
  void ScriptLoad(const std::string& placement, AdScript::LoadStep step);
  void SetDefaultLoad(AdScript::LoadStep step);
  void ScriptShow(const std::string& placement, AdScript::Show outcome);
  void SetDefaultShow(AdScript::Show outcome);
  void SetWatchSeconds(float seconds);

  // ---- inspection ----
  bool IsLoaded(const std::string& placement) const;
  const std::vector<std::string>& Loads() const;
  const std::vector<std::string>& Shows() const;
  std::optional<AdMetaData> metaData(const std::string& category) const;
  const std::string& accountId() const;
  bool testMode() const;
  int initializeCalls() const;
  // Listeners the service holds now (waiting initialisation, loads and shows).
  int ListenersHeld() const;
  std::vector<std::string> Delivered() const;
  void ClearDelivered();

  void Tick();

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace engine
