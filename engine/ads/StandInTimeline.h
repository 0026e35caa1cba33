#pragma once
// The stand-ins' clock and post box: actions due after some real time, run once a frame, and
// callbacks handed to the main-loop queue (from a worker thread, when asked, as a real service
// would call back). Every callback that has run is recorded by its label.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class StandInTimeline {
 public:
  StandInTimeline();
  // Runs `action` at the first tick whose real time has reached now + seconds.
  void After(double seconds, std::function<void()> action);
  // Posts the callback to the main-loop queue; `label` goes into the record when it runs.
  void Deliver(std::string label, std::function<void()> callback);
  void Tick();
  void SetCallbackThread(bool on) { threaded_ = on; }
  // Callbacks that have run, in order.
  std::vector<std::string> Delivered() const;
  void ClearDelivered();
  // Callbacks posted from a thread other than the main loop's.
  int PostedFromOtherThreads() const { return record_->foreign.load(); }
  static double Now();

 private:
  struct Due {
    double at;
    long seq;
    std::function<void()> action;
  };
  struct Record {
    std::mutex mutex;
    std::vector<std::string> labels;
    std::atomic<int> foreign{0};
  };
  std::vector<Due> due_;
  long seq_ = 0;
  bool threaded_ = false;
  std::shared_ptr<Record> record_;
};

}  // namespace engine
