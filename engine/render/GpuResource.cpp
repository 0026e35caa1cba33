/*
 * Hands out ids and, while tracking is on, queues those of destroyed resources until TakeReleased
 * swaps the list out.
 */
#include "engine/render/GpuResource.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> g_nextId{1};
bool g_tracking = false;
std::vector<uint64_t>& Released() {
  static std::vector<uint64_t> released;
  return released;
}
}  // namespace

GpuResource::GpuResource() : id_(g_nextId++) {}

GpuResource::GpuResource(const GpuResource&) : GpuResource() {}

// Keeps its own id and takes no version from the source; the bump marks the existing card copy
// stale.
GpuResource& GpuResource::operator=(const GpuResource&) {
  MarkChanged();
  return *this;
}

GpuResource::~GpuResource() {
  if (g_tracking) Released().push_back(id_);
}

void GpuResource::SetTracking(bool tracking) {
  g_tracking = tracking;
  if (!tracking) Released().clear();
}

std::vector<uint64_t> GpuResource::TakeReleased() {
  std::vector<uint64_t> out;
  out.swap(Released());
  return out;
}

}  // namespace engine
