/*
 * Writes a shared picture and its note under one time-stamped base name, then asks the opener to
 * show the folder. The steps run in order of need: a missing folder or a failed picture ends the
 * share, while a failed note only logs a warning.
 */
#include "engine/device/FileShare.h"

#include <cstdio>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/device/AddressOpener.h"
#include "engine/device/PngFile.h"
#include "engine/time/WallClock.h"

namespace engine {

void FileShare::Share(const ImageData& image, const std::string& subject, const std::string& text,
                      const std::string& chooserTitle) {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) {
    Log::Warning(Cat("Cannot make the share folder ", folder_.string(), ": ", ec.message()));
    return;
  }
  LocalDateTime t = WallClock::Now();
  char stamp[40];
  std::snprintf(stamp, sizeof stamp, "photo-%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  // Never overwrite an earlier share.
  std::filesystem::path base = folder_ / stamp;
  // The second share within one second gets "-2" after the stamp, the next "-3". Only the .png
  // name is tested, since the picture is written first.
  for (int n = 2; std::filesystem::exists(base.string() + ".png", ec); ++n)
    base = folder_ / (std::string(stamp) + "-" + std::to_string(n));

  std::filesystem::path picture = base.string() + ".png";
  // On failure lastPicture_ keeps the earlier share's path.
  if (!PngFile::Write(picture, image)) return;
  std::ofstream note(base.string() + ".txt", std::ios::binary);
  note << "Subject: " << subject << "\n" << "Chooser: " << chooserTitle << "\n\n" << text << "\n";
  if (!note) Log::Warning(Cat("Cannot write the share text beside ", picture.string()));
  lastPicture_ = picture;
  Log::Info(Cat("Shared ", picture.string()));
  if (AddressOpener* opener = opener_ ? opener_() : nullptr) opener->Open(folder_.string());
}

}  // namespace engine
