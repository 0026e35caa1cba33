#include "engine/ads/AdService.h"

#include "engine/ads/AdStandInSystem.h"
#include "engine/core/MainQueue.h"

namespace engine {

AdService& AdService::Get() { return World::Get().GetSystem<AdStandInSystem>().first(); }

void AdService::RunOnMainLoop(std::function<void()> action) { MainQueue::Post(std::move(action)); }

}  // namespace engine
