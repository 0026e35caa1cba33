#pragma once
// On the desktop nobody is asked: every permission is granted, except those the command line
// refuses (--deny-permission NAME), which are answered "denied".

#include <set>
#include <string>

#include "engine/device/PermissionService.h"

namespace engine {

class DesktopPermissions : public PermissionService {
 public:
  explicit DesktopPermissions(std::set<std::string> denied = {}) : denied_(std::move(denied)) {}
  bool IsGranted(const std::string& name) const override { return !denied_.count(name); }
  void Request(const std::string& name, Decide decide) override {
    decide(IsGranted(name) ? Permission::Answer::Granted : Permission::Answer::Denied);
  }

 private:
  std::set<std::string> denied_;
};

}  // namespace engine
