#pragma once
// Permissions for tests: nothing is granted at first; a request is answered with the answer set
// for its name (Granted unless told), or held until the test answers it, as a player who takes
// a while over the dialog. A granted answer makes the permission granted from then on.

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/device/PermissionService.h"

namespace engine {

class ScriptedPermissions : public PermissionService {
 public:
  ScriptedPermissions() = default;
  // Names answered Denied (the command line's refusals).
  explicit ScriptedPermissions(const std::set<std::string>& denied);

  bool IsGranted(const std::string& name) const override;
  void Request(const std::string& name, Decide decide) override;

  void SetGranted(const std::string& name, bool granted);
  void SetAnswer(const std::string& name, Permission::Answer answer);
  // While held, requests wait for AnswerPending.
  void HoldAnswers(bool hold) { hold_ = hold; }
  // Answers the oldest waiting request for the name; false when none waits.
  bool AnswerPending(const std::string& name, Permission::Answer answer);
  int PendingCount() const { return static_cast<int>(pending_.size()); }
  // Every name requested, in order.
  const std::vector<std::string>& Requests() const { return requests_; }

 private:
  struct Pending {
    std::string name;
    Decide decide;
  };
  void Settle(const std::string& name, Permission::Answer answer, Decide& decide);

  std::set<std::string> granted_;
  std::map<std::string, Permission::Answer> answers_;
  std::deque<Pending> pending_;
  std::vector<std::string> requests_;
  bool hold_ = false;
};

}  // namespace engine
