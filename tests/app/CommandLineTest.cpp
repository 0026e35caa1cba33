// The pethome executable from outside, as a player or a script starts it: what the command line
// refuses, that a frame count stops the run, and that a start in a room is a visit to it (the
// saved store and a screenshot show it).

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "engine/device/PngFile.h"
#include "engine/storage/PrefsStore.h"

namespace {

namespace fs = std::filesystem;

// A fresh data folder for one run, removed afterwards.
class DataDir {
 public:
  DataDir() {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("pethome-cli-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(path_);
  }
  ~DataDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

struct Outcome {
  int status = -1;  // the exit status; 124 when it had to be stopped
  std::string output;
};

// Runs pethome with `args` (shell words) on `data`, on the offscreen video driver and the silent
// audio one; `environment` (shell assignments) comes first. A run that never ends is stopped after
// 200 s, which leaves room for a sanitizer build on a busy machine.
Outcome Pethome(const std::string& args, const DataDir& data, const std::string& environment = "") {
  const fs::path out = data.path() / "output.txt";
  const std::string command = environment + " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 200 '" +
                              PETHOME_BINARY_DIR "/pethome' --data-dir '" + data.path().string() + "' " + args + " >'" +
                              out.string() + "' 2>&1";
  const int raw = std::system(command.c_str());
  Outcome run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(out);
  run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

// A screenshot run that cannot get a window or a GL context here says so and exits with 1.
bool NoGraphicsHere(const Outcome& run) {
  return run.status == 1 && run.output.find("so no screenshot") != std::string::npos;
}

// Each refusal exits with status 2 and says what was wrong, before any frame runs.
TEST(CommandLine, RefusesWhatItCannotRun) {
  struct Case {
    const char* args;
    const char* says;
  } const cases[] = {
      {"--headless --frames 0", "--frames needs a positive whole number"},
      {"--headless --frames -3", "--frames needs a positive whole number"},
      {"--headless --frames abc", "--frames needs a positive whole number"},
      {"--headless --frames 12x", "--frames needs a positive whole number"},
      {"--headless --frames ''", "--frames needs a positive whole number"},
      {"--headless --frames 99999999999999999999999", "in range"},
      {"--screenshot --headless", "--screenshot needs a value, not the option --headless"},
      {"--headless --scene --frames 5", "--scene needs a value"},
      {"--headless --deny-permission --frames 5", "--deny-permission needs a value"},
      {"--headless --frames", "--frames needs a value"},
      {"--headless --scene Nowhere --frames 5", "there is no scene \"Nowhere\""},
      {"--headless --scene '' --frames 5", "there is no scene \"\""},
      {"--headless --frobnicate", "unknown option --frobnicate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    DataDir data;
    const Outcome run = Pethome(c.args, data);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
  }
}

// Every frame count from 1 up ends the run, with or without a screenshot.
TEST(CommandLine, AFrameCountEndsTheRun) {
  for (const char* frames : {"1", "2", "30"}) {
    SCOPED_TRACE(frames);
    DataDir data;
    EXPECT_EQ(Pethome(std::string("--headless --frames ") + frames, data).status, 0);
  }
  for (const char* frames : {"1", "2"}) {
    SCOPED_TRACE(frames);
    DataDir data;
    const fs::path shot = data.path() / "shot.png";
    const Outcome run = Pethome(std::string("--frames ") + frames + " --screenshot '" + shot.string() + "'", data);
    if (NoGraphicsHere(run)) GTEST_SKIP() << "no GL context here";
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::exists(shot));
  }
}

// The largest resident size of any run so far, in KB.
long LargestRunKb() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return usage.ru_maxrss;
}

// A long offscreen run stays the size of a short one: the frames drawn do not pile up.
TEST(CommandLine, AnOffscreenRunDoesNotGrowWithItsFrames) {
  DataDir data;
  const fs::path shot = data.path() / "shot.png";
  // A sanitizer build holds freed memory back for a while; without that the sizes compare.
  const std::string noQuarantine = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0\"";
  const Outcome shortRun =
      Pethome("--scene RenderDemo --frames 60 --screenshot '" + shot.string() + "'", data, noQuarantine);
  if (NoGraphicsHere(shortRun)) GTEST_SKIP() << "no GL context here";
  ASSERT_EQ(shortRun.status, 0) << shortRun.output;
  const long shortKb = LargestRunKb();
  const Outcome longRun =
      Pethome("--scene RenderDemo --frames 660 --screenshot '" + shot.string() + "'", data, noQuarantine);
  ASSERT_EQ(longRun.status, 0) << longRun.output;
  EXPECT_LT(LargestRunKb() - shortKb, 64 * 1024) << "600 more frames, from " << shortKb << " KB";
}

// A start in the kitchen on a fresh data folder saves the kitchen as the current room, so no
// door of the kitchen leads to the current room.
TEST(CommandLine, AStartInTheKitchenIsAVisitToIt) {
  DataDir data;
  const Outcome run = Pethome("--headless --scene KitchenScene --frames 120", data);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("leads to the current room"), std::string::npos) << run.output;
  engine::PrefsStore store;
  ASSERT_TRUE(store.Open(data.path()));
  EXPECT_EQ(store.GetInt("GameData_current_scene_id", 0), 2);
}

// The same start, drawn offscreen: the kitchen bar's carousel toggle, an orange button on the
// left above the room buttons, is on the screenshot (it hides itself in any other room).
TEST(CommandLine, AKitchenScreenshotShowsTheFeedingBar) {
  DataDir data;
  const fs::path shot = data.path() / "kitchen.png";
  const Outcome run =
      Pethome("--scene KitchenScene --frames 120 --window 480x800 --screenshot '" + shot.string() + "'", data);
  if (NoGraphicsHere(run)) GTEST_SKIP() << "no GL context here";
  ASSERT_EQ(run.status, 0) << run.output;
  const auto image = engine::PngFile::Read(shot);
  ASSERT_TRUE(image && image->Valid());
  ASSERT_EQ(image->width, 480);
  // The toggle spans 68 layout units around (40, 610) from the top-left; its face is orange
  // around the icon in its middle.
  int orange = 0, seen = 0;
  for (int y = 585; y <= 635; y += 5)
    for (int x = 15; x <= 65; x += 5) {
      const uint8_t* p = &image->pixels[(static_cast<size_t>(y) * image->width + x) * image->channels];
      ++seen;
      if (p[0] > 200 && p[1] > 90 && p[1] < 200 && p[2] < 120) ++orange;
    }
  EXPECT_GT(orange, seen / 2) << orange << " of " << seen << " points are orange";
}

}  // namespace
