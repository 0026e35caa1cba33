/*
 * Answers each permission request either inside Request, from the preset answers, or later from
 * AnswerPending when requests are held. Both ways end in Settle.
 */
#include "engine/device/ScriptedPermissions.h"

namespace engine {

ScriptedPermissions::ScriptedPermissions(const std::set<std::string>& denied) {
  for (auto& name : denied) answers_[name] = Permission::Answer::Denied;
}

bool ScriptedPermissions::IsGranted(const std::string& name) const { return granted_.count(name) > 0; }

void ScriptedPermissions::Request(const std::string& name, Decide decide) {
  requests_.push_back(name);
  // A held request ignores the preset answers, and ending the hold does not release it: it still
  // waits for AnswerPending.
  if (hold_) {
    pending_.push_back({name, std::move(decide)});
    return;
  }
  auto it = answers_.find(name);
  Settle(name, it == answers_.end() ? Permission::Answer::Granted : it->second, decide);
}

void ScriptedPermissions::SetGranted(const std::string& name, bool granted) {
  if (granted) granted_.insert(name);
  else granted_.erase(name);
}

void ScriptedPermissions::SetAnswer(const std::string& name, Permission::Answer answer) { answers_[name] = answer; }

bool ScriptedPermissions::AnswerPending(const std::string& name, Permission::Answer answer) {
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (it->name != name) continue;
    // Moved out and erased before the call, since the callback may request again and change
    // pending_, which would invalidate the iterator.
    Decide decide = std::move(it->decide);
    pending_.erase(it);
    Settle(name, answer, decide);
    return true;
  }
  return false;
}

void ScriptedPermissions::Settle(const std::string& name, Permission::Answer answer, Decide& decide) {
  // Recorded first, so a callback that asks IsGranted already sees the grant. A denial leaves an
  // earlier grant in place.
  if (answer == Permission::Answer::Granted) granted_.insert(name);
  decide(answer);
}

}  // namespace engine
