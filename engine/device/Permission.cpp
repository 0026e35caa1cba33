/*
 * Passes permission questions to the running DeviceSystem's permission service and brings the
 * answers back through MainQueue. With no DeviceSystem nothing counts as granted, and a request is
 * still answered, with Denied, by way of the same queue.
 */
#include "engine/device/Permission.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/device/DeviceSystem.h"

namespace engine {

bool Permission::HasUserAuthorizedPermission(const std::string& name) {
  DeviceSystem* d = DeviceSystem::Find();
  return d && d->permissions().IsGranted(name);
}

void Permission::RequestUserPermission(const std::string& name, std::function<void(Answer)> answer) {
  DeviceSystem* d = DeviceSystem::Find();
  if (!d) {
    Log::Warning(Cat("No engine runs; the permission ", name, " is refused"));
    MainQueue::Post([answer] {
      if (answer) answer(Answer::Denied);
    });
    return;
  }
  // Whenever the device decides, the answer waits for the main loop.
  d->permissions().Request(name, [answer](Answer a) {
    // The callback and the answer are captured by copy, because the request's own frame may be
    // gone when the queue runs this.
    MainQueue::Post([answer, a] {
      if (answer) answer(a);
    });
  });
}

std::string_view Permission::AnswerName(Answer answer) {
  switch (answer) {
    case Answer::Granted: return "granted";
    case Answer::Denied: return "denied";
    case Answer::DeniedAndDontAskAgain: return "denied and don't ask again";
  }
  return "?";
}

}  // namespace engine
