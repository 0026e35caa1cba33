#pragma once
// The device's side of runtime permissions. An implementation decides each answer whenever it
// likes (inside Request or later); the Permission facade delivers it through the main-loop queue.

#include <functional>
#include <string>

#include "engine/device/Permission.h"

namespace engine {

class PermissionService {
 public:
  using Decide = std::function<void(Permission::Answer)>;
  virtual ~PermissionService() = default;
  virtual bool IsGranted(const std::string& name) const = 0;
  // Calls `decide` exactly once, now or later (never after the service is gone).
  virtual void Request(const std::string& name, Decide decide) = 0;
  // Once a frame, on the main loop.
  virtual void Tick() {}
};

}  // namespace engine
