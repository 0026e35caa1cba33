/*
 * Hands a picture and its texts to the running engine's share service, after a warning and an
 * early return when no engine runs or the picture is not valid.
 */
#include "engine/device/Share.h"

#include "engine/core/Log.h"
#include "engine/device/DeviceSystem.h"

namespace engine {

void Share::ShareImage(const ImageData& image, const std::string& subject, const std::string& text,
                       const std::string& chooserTitle) {
  DeviceSystem* d = DeviceSystem::Find();
  if (!d) {
    Log::Warning("No engine runs; nothing is shared");
    return;
  }
  if (!image.Valid()) {
    Log::Warning("Nothing to share: the picture is empty");
    return;
  }
  d->share().Share(image, subject, text, chooserTitle);
}

}  // namespace engine
