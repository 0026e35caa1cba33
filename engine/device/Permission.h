#pragma once
// Runtime permissions, asked by their Android names. A request's answer never arrives inside
// the call: it is posted to the main-loop queue and runs at the start of a later frame.
//
//   if (!Permission::HasUserAuthorizedPermission(Permission::Microphone))
//     Permission::RequestUserPermission(Permission::Microphone, [](Permission::Answer a) { ... });

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Permission {
 public:
  enum class Answer { Granted, Denied, DeniedAndDontAskAgain };

  static constexpr const char* Camera = "android.permission.CAMERA";
  static constexpr const char* Microphone = "android.permission.RECORD_AUDIO";

  static bool HasUserAuthorizedPermission(const std::string& name);
  static void RequestUserPermission(const std::string& name, std::function<void(Answer)> answer);
  static std::string_view AnswerName(Answer answer);
};

}  // namespace engine
