#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "engine/core/MainQueue.h"
#include "engine/device/Application.h"
#include "engine/device/DesktopOpener.h"
#include "engine/device/DeviceSystem.h"
#include "engine/device/ProcessLauncher.h"
#include "engine/device/ScriptedOpener.h"
#include "engine/storage/TempDir.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing_support::TempDir;

namespace {

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A stand-in opener that writes how many arguments it got and the first one.
std::filesystem::path MakeRecorder(const TempDir& dir, int exitStatus = 0) {
  auto script = dir / "opener.sh";
  std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" > '" << (dir / "args").string() << "'\nprintf '%s' \"$1\" >> '"
                        << (dir / "args").string() << "'\nexit " << exitStatus << "\n";
  chmod(script.c_str(), 0755);
  return script;
}

}  // namespace

// An address full of shell characters reaches the opener unchanged, as one argument, and
// runs nothing it names.
TEST(DesktopOpener, ShellCharactersArriveAsOneArgument) {
  engine::testing::Harness h;
  TempDir dir;
  auto& opener = DeviceSystem::Get().Install(std::make_unique<DesktopOpener>(MakeRecorder(dir).string()));
  std::string canary = (dir / "canary").string();
  std::string address = "https://pethome.example/a?x=1&y=2;touch " + canary + " $(touch " + canary + ") `touch " +
                        canary + "` | \"q\" 'p' > " + canary + " \\ * ~ #end";
  EXPECT_TRUE(Application::OpenURL(address));
  opener.WaitForAll();
  EXPECT_EQ(ReadFile(dir / "args"), "1\n" + address);
  EXPECT_FALSE(std::filesystem::exists(canary));
}

// Addresses the opener would misread are refused before anything starts.
TEST(DesktopOpener, RefusesSwitchesAndControlCharacters) {
  engine::testing::Harness h;
  TempDir dir;
  auto& opener = DeviceSystem::Get().Install(std::make_unique<DesktopOpener>(MakeRecorder(dir).string()));
  for (const char* bad : {"", "--help", "-x", "https://a.example/\nrm", "https://a.example/\x7f"}) {
    EXPECT_FALSE(opener.Open(bad)) << bad;
  }
  opener.WaitForAll();
  EXPECT_FALSE(std::filesystem::exists(dir / "args"));
  EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "Refusing to open"));
}

// No opener installed, or one that fails: a warning in the log, and the game goes on.
TEST(DesktopOpener, FailuresAreLoggedNotFatal) {
  engine::testing::Harness h;
  TempDir dir;
  auto& missing = DeviceSystem::Get().Install(std::make_unique<DesktopOpener>("pethome-no-such-opener"));
  EXPECT_FALSE(missing.Open("https://pethome.example/"));
  EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "not found"));

  auto& failing = DeviceSystem::Get().Install(std::make_unique<DesktopOpener>(MakeRecorder(dir, 3).string()));
  EXPECT_TRUE(failing.Open("https://pethome.example/store"));
  failing.WaitForAll();
  h.Step();  // the waiter's report comes through the main loop
  EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "exit status 3"));
}

// A file that exists but cannot be executed is reported as not started.
TEST(ProcessLauncher, ReportsWhatCannotStart) {
  TempDir dir;
  auto notExecutable = dir / "plain.txt";
  std::ofstream(notExecutable) << "text";
  std::string error;
  EXPECT_EQ(ProcessLauncher::Start({notExecutable.string()}, error), -1);
  EXPECT_FALSE(error.empty());
  error.clear();
  int pid = ProcessLauncher::Start({"/bin/sh", "-c", "exit 7"}, error);
  ASSERT_GT(pid, 0) << error;
  EXPECT_EQ(ProcessLauncher::Wait(pid), 7);
}

// Tests read what the game opened.
TEST(ScriptedOpener, RecordsAddresses) {
  engine::testing::Harness h;
  auto& opener = DeviceSystem::Get().Install(std::make_unique<ScriptedOpener>());
  EXPECT_TRUE(Application::OpenURL("https://pethome.example/apps"));
  opener.SetFail(true);
  EXPECT_FALSE(Application::OpenURL("https://pethome.example/other"));
  EXPECT_EQ(opener.Opened(), (std::vector<std::string>{"https://pethome.example/apps", "https://pethome.example/other"}));
  EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "Cannot open https://pethome.example/other"));
}
