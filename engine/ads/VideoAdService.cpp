/*
 * Resolves the abstract service to the one in the world's AdStandInSystem.
 */
#include "engine/ads/VideoAdService.h"

#include "engine/ads/AdStandInSystem.h"

namespace engine {

VideoAdService& VideoAdService::Get() { return World::Get().GetSystem<AdStandInSystem>().second(); }

}  // namespace engine
