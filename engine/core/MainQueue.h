#pragma once
// Work handed over from another thread (a service callback) runs at the start of the next frame
// on the main loop, in the order it was posted.

#include <functional>

namespace engine {

class MainQueue {
 public:
  static void Post(std::function<void()> work);  // any thread
  static void Drain();                           // main loop only
  static void Clear();
};

}  // namespace engine
