#include "engine/ads/StandInTimeline.h"

#include <algorithm>
#include <thread>

#include "engine/core/MainQueue.h"
#include "engine/core/World.h"

namespace engine {

StandInTimeline::StandInTimeline() : record_(std::make_shared<Record>()) {}

double StandInTimeline::Now() {
  World* w = World::Current();
  return w ? w->clock.realtime : 0.0;
}

void StandInTimeline::After(double seconds, std::function<void()> action) {
  due_.push_back({Now() + std::max(0.0, seconds), ++seq_, std::move(action)});
}

void StandInTimeline::Deliver(std::string label, std::function<void()> callback) {
  std::weak_ptr<Record> record = record_;
  auto work = [record, label = std::move(label), callback = std::move(callback)] {
    if (auto r = record.lock()) {
      std::lock_guard lock(r->mutex);
      r->labels.push_back(label);
    }
    if (callback) callback();
  };
  if (!threaded_) {
    MainQueue::Post(std::move(work));
    return;
  }
  // As a service that calls back on its own thread: the post comes from there. Joined at once,
  // so the callback still runs at the start of the next frame.
  std::thread::id main = std::this_thread::get_id();
  std::thread t([w = std::move(work), main, record]() mutable {
    if (auto r = record.lock(); r && std::this_thread::get_id() != main) ++r->foreign;
    MainQueue::Post(std::move(w));
  });
  t.join();
}

void StandInTimeline::Tick() {
  double now = Now();
  std::vector<Due> ready;
  for (auto it = due_.begin(); it != due_.end();) {
    if (it->at <= now) {
      ready.push_back(std::move(*it));
      it = due_.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(ready.begin(), ready.end(), [](const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.seq < b.seq; });
  // Actions added by these wait for the next tick.
  for (auto& d : ready) d.action();
}

std::vector<std::string> StandInTimeline::Delivered() const {
  std::lock_guard lock(record_->mutex);
  return record_->labels;
}

void StandInTimeline::ClearDelivered() {
  std::lock_guard lock(record_->mutex);
  record_->labels.clear();
}

}  // namespace engine
