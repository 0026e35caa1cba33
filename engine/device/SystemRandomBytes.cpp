/*
 * Fills a buffer from getrandom, going on after short reads and interrupting signals, and takes
 * the bytes still lacking after another failure from std::random_device.
 */
#include "engine/device/SystemRandomBytes.h"

#include <sys/random.h>

#include <cerrno>
#include <random>

#include "engine/core/Log.h"

namespace engine {

void SystemRandomBytes::Fill(uint8_t* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    // May deliver fewer bytes than asked, so each call continues at data + done.
    ssize_t n = getrandom(data + done, size - done, 0);
    if (n > 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    break;
  }
  if (done < size) {
    // Not fatal: the game only shuffles cards with these.
    Log::Warning("The system's random source failed; using the standard library's");
    std::random_device rd;
    for (; done < size; ++done) data[done] = static_cast<uint8_t>(rd());
  }
}

}  // namespace engine
