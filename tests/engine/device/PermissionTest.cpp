/*
 * Checks that permission answers reach their callbacks through the frame loop, and that command
 * line switches shape the devices a world is built with. The permission tests create a Harness,
 * most install a permissions device in DeviceSystem, and then they call the static Permission
 * functions, which go to that device. Stepping the Harness is what delivers an answer, so the
 * tests look both before and after a step. The last test parses switches into a DeviceOptions,
 * makes it current and reads its effect through a new Harness.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/device/DesktopPermissions.h"
#include "engine/device/DeviceOptions.h"
#include "engine/device/DeviceSystem.h"
#include "engine/device/Permission.h"
#include "engine/device/ScriptedPermissions.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"

using namespace engine;
using Answer = Permission::Answer;

// A request's answer never comes inside the call: it runs at the start of the next frame.
TEST(Permission, AnswerArrivesOnALaterFrame) {
  engine::testing::Harness h;
  h.Step();
  auto& p = DeviceSystem::Get().Install(std::make_unique<ScriptedPermissions>());
  EXPECT_FALSE(Permission::HasUserAuthorizedPermission(Permission::Microphone));
  std::optional<Answer> answer;
  long answeredFrame = -1;
  Permission::RequestUserPermission(Permission::Microphone, [&](Answer a) {
    answer = a;
    answeredFrame = Time::frameCount();
  });
  EXPECT_FALSE(answer);
  // Read between the request and the step, so the callback must see exactly one more: the frame
  // count has already moved on when answers are delivered.
  long requestedAfter = Time::frameCount();
  h.Step();
  ASSERT_TRUE(answer);
  EXPECT_EQ(*answer, Answer::Granted);
  EXPECT_EQ(answeredFrame, requestedAfter + 1);
  EXPECT_TRUE(Permission::HasUserAuthorizedPermission(Permission::Microphone));
  EXPECT_EQ(p.Requests(), std::vector<std::string>{Permission::Microphone});
}

// A player who takes a while: the answer comes the frame after the dialog is answered, and a
// refusal leaves the permission refused.
TEST(Permission, HeldAnswerComesWhenGiven) {
  engine::testing::Harness h;
  auto& p = DeviceSystem::Get().Install(std::make_unique<ScriptedPermissions>());
  p.HoldAnswers(true);
  std::vector<Answer> answers;
  Permission::RequestUserPermission(Permission::Camera, [&](Answer a) { answers.push_back(a); });
  h.Step(30);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(p.PendingCount(), 1);
  // Answering a permission that has no pending request returns false and leaves the held Camera
  // request in place for the next line.
  EXPECT_FALSE(p.AnswerPending(Permission::Microphone, Answer::Granted));
  ASSERT_TRUE(p.AnswerPending(Permission::Camera, Answer::DeniedAndDontAskAgain));
  EXPECT_TRUE(answers.empty());
  h.Step();
  EXPECT_EQ(answers, std::vector<Answer>{Answer::DeniedAndDontAskAgain});
  EXPECT_FALSE(Permission::HasUserAuthorizedPermission(Permission::Camera));
}

// The desktop grants everything except what the command line refuses, and answers through the
// main loop too.
TEST(Permission, DesktopRefusesOnlyWhatTheCommandLineSays) {
  engine::testing::Harness h;
  DeviceSystem::Get().Install(std::make_unique<DesktopPermissions>(std::set<std::string>{Permission::Camera}));
  EXPECT_TRUE(Permission::HasUserAuthorizedPermission(Permission::Microphone));
  EXPECT_FALSE(Permission::HasUserAuthorizedPermission(Permission::Camera));
  std::vector<Answer> answers;
  Permission::RequestUserPermission(Permission::Camera, [&](Answer a) { answers.push_back(a); });
  Permission::RequestUserPermission(Permission::Microphone, [&](Answer a) { answers.push_back(a); });
  EXPECT_TRUE(answers.empty());
  h.Step();
  // Answers arrive in the order of the requests, even though both come in the same step.
  EXPECT_EQ(answers, (std::vector<Answer>{Answer::Denied, Answer::Granted}));
}

// --deny-permission names reach the devices a world makes; other arguments are left alone.
TEST(DeviceOptions, ParsesTheDeviceSwitches) {
  const char* args[] = {"pethome", "--deny-permission", "CAMERA", "--cameras", "rear+front", "--scene", "X",
                        "--ads-fail", "--deny-permission", "com.example.permission.OTHER", "--ads-silent"};
  int argc = static_cast<int>(std::size(args));
  char** argv = const_cast<char**>(args);
  DeviceOptions o;
  std::vector<std::string> left;
  // Consume moves i past a switch's value, so the loop's own increment lands on the next argument.
  // Without that, "CAMERA" and "rear+front" would end up in left.
  for (int i = 1; i < argc; ++i) {
    std::string error;
    if (DeviceOptions::Consume(argc, argv, i, o, error)) {
      EXPECT_TRUE(error.empty()) << error;
      continue;
    }
    left.push_back(argv[i]);
  }
  EXPECT_EQ(left, (std::vector<std::string>{"--scene", "X"}));
  // A bare name gains the "android.permission." prefix, a dotted one is kept as written, and
  // repeated switches add to the set.
  EXPECT_EQ(o.deniedPermissions, (std::set<std::string>{"android.permission.CAMERA", "com.example.permission.OTHER"}));
  EXPECT_EQ(o.cameras, DeviceOptions::Cameras::RearAndFront);
  EXPECT_TRUE(o.adsFail);
  EXPECT_TRUE(o.adsSilent);

  // A missing or bad value is an error, not another switch.
  const char* bad[] = {"pethome", "--cameras", "sideways", "--deny-permission"};
  int i = 1;
  std::string error;
  // True means only that the switch was recognised; a caller has to look at error to learn that
  // its value was bad.
  EXPECT_TRUE(DeviceOptions::Consume(4, const_cast<char**>(bad), i, o, error));
  EXPECT_FALSE(error.empty());
  // Index 3 is the last of the four arguments, so the switch has no value after it.
  i = 3;
  error.clear();
  EXPECT_TRUE(DeviceOptions::Consume(4, const_cast<char**>(bad), i, o, error));
  EXPECT_FALSE(error.empty());

  // Must come before the Harness is constructed, because its devices are made from the current
  // options.
  DeviceOptions::SetCurrent(o);
  {
    engine::testing::Harness h;
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission(Permission::Camera));
    std::optional<Answer> answer;
    Permission::RequestUserPermission(Permission::Camera, [&](Answer a) { answer = a; });
    h.Step();
    EXPECT_EQ(answer, Answer::Denied);
    EXPECT_EQ(DeviceSystem::Get().camera().Devices().size(), 2u);
  }
  // The options outlive the Harness, so they are put back to defaults for later tests.
  DeviceOptions::SetCurrent({});
}
