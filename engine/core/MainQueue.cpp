#include "engine/core/MainQueue.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_work;
}  // namespace

void MainQueue::Post(std::function<void()> work) {
  std::lock_guard lock(g_mutex);
  g_work.push_back(std::move(work));
}

void MainQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(g_mutex);
    batch.swap(g_work);
  }
  // Work posted while this runs waits for the next frame.
  for (auto& w : batch) w();
}

void MainQueue::Clear() {
  std::lock_guard lock(g_mutex);
  g_work.clear();
}

}  // namespace engine
