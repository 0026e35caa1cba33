#pragma once
// The base of every resource the GL renderer mirrors on the graphics card (meshes, textures,
// render targets): a process-unique id and a version that changes with the contents, so the
// renderer uploads only what changed. A resource that goes tells the renderer to free its copy.

#include <cstdint>
#include <vector>

namespace engine {

class GpuResource {
 public:
  GpuResource();
  // A copy is a new resource with its own id: its card copy is made on its own first use.
  GpuResource(const GpuResource& other);
  GpuResource& operator=(const GpuResource& other);
  virtual ~GpuResource();

  uint64_t id() const { return id_; }
  uint64_t version() const { return version_; }
  // Call after changing the contents.
  void MarkChanged() { ++version_; }

  // While a renderer keeps card copies, ids of resources that went are collected for it.
  static void SetTracking(bool tracking);
  static std::vector<uint64_t> TakeReleased();

 private:
  uint64_t id_;
  uint64_t version_ = 1;
};

}  // namespace engine
