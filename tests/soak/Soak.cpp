// A long headless session over every scene of the game, driven by a seeded random player: taps
// on the buttons that are shown, taps anywhere, drags and keys. Every game minute the
// player also walks into the next scene of the list, so each scene is visited however the taps
// fall. A quit (Escape on the start screens, say) starts the game again on the same saved
// state, as a player reopening it would. The device services are the scripted ones of the
// headless platform: no address is opened and no real device is used.
//
//   pethome_soak GAME_HOURS [SEED] [--memory FILE]
//
// Fails (exit 1) on any error line in the game's log; the sanitizers, when built in, fail the
// run on their own. With --memory the resident memory is written to FILE once a game minute
// ("minute,kilobytes"), and a run of two game hours or more fails when the memory grows by 5 % or
// more after the first game hour (the last third of the later samples against the first).

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/scenes/SceneList.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/testing/Harness.h"
#include "engine/testing/HarnessUi.h"
#include "soak/RandomPlayer.h"
#include "engine/time/Time.h"

namespace fs = std::filesystem;

namespace {

// Frames of 1/30 s: the game at a phone's lower frame rate, and twice the game time per run.
constexpr double kFrameSeconds = 1.0 / 30.0;
constexpr double kVisitSeconds = 60.0;
// The player acts about three times a second.
constexpr double kActionSeconds = 0.33;

long ResidentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Every page of the food shop, the locked foods' included.
void ShowEveryFood(engine::testing::Harness& h) {
  h.Step(3);
  for (int category = 1; category <= 8; ++category) {
    engine::testing::TapWidget(h, "UI Root/FoodShop/Root/Categories/" + std::to_string(category));
    h.Step(3);
  }
}

struct Run {
  double hours = 0;
  unsigned seed = 1;
  std::string memoryFile;
};

int Soak(const Run& run) {
  engine::Log::SetStderrEnabled(false);
  engine::testing::Harness::SetContent(content::Install, content::SourceDir());
  const fs::path dir = fs::temp_directory_path() / ("pethome-soak-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::vector<std::string> scenes = content::GameSceneNames();
  // The kitchen again with its feeding bar open, and with the food shop open on each of its pages:
  // the food pictures (and their locked look) are painted the first time a food is shown, so
  // every walk of the list shows them all, and the memory they take is made within the first
  // game hour however the taps fall.
  const size_t gameScenes = scenes.size();
  scenes.insert(scenes.end(), {"KitchenScene_FoodBar", "KitchenScene_FoodShop"});

  soak::RandomPlayer player(run.seed);
  std::ofstream memory;
  if (!run.memoryFile.empty()) memory.open(run.memoryFile);
  std::vector<long> curve;

  const double total = run.hours * 3600.0;
  double now = 0, nextAction = 0, nextVisit = kVisitSeconds, nextSample = 0;
  size_t visit = 0;
  int restarts = 0, errors = 0;
  std::set<std::string> seen;
  while (now < total) {
    engine::testing::Harness h(engine::testing::HarnessOptions{dir, {}});
    h.SetFrameSeconds(kFrameSeconds);
    h.Load("Splash");
    seen.insert(engine::SceneManager::ActiveSceneName());
    while (now < total) {
      if (now >= nextVisit) {
        const std::string& next = scenes[visit++ % scenes.size()];
        engine::SceneManager::LoadScene(next);
        if (next == "KitchenScene_FoodShop") ShowEveryFood(h);
        nextVisit += kVisitSeconds;
      }
      // A tap or a drag runs frames of its own: the game time is counted in frames.
      const long before = engine::Time::frameCount();
      if (now >= nextAction) {
        player.Act(h);
        nextAction = now + kActionSeconds;
      }
      h.Step();
      now += double(engine::Time::frameCount() - before) * kFrameSeconds;
      seen.insert(engine::SceneManager::ActiveSceneName());
      if (memory.is_open() && now >= nextSample) {
        curve.push_back(ResidentKilobytes());
        memory << int(nextSample / 60) << "," << curve.back() << "\n" << std::flush;
        nextSample += 60;
      }
      for (const engine::LogEntry& entry : h.Log().Entries())
        if (entry.level == engine::LogLevel::Error) {
          std::cerr << "error at game second " << int(now) << " in " << engine::SceneManager::ActiveSceneName()
                    << ": " << entry.text << "\n";
          ++errors;
        }
      h.Log().Clear();
      if (!h.platform().PumpEvents()) break;  // the player quit: open the game again
    }
    if (now < total) ++restarts;
  }
  fs::remove_all(dir);
  int result = errors ? 1 : 0;

  std::cout << "soaked " << run.hours << " game hours over " << gameScenes << " scenes, " << visit
            << " visits, " << restarts << " restarts after a quit, " << errors << " error lines\n";
  std::cout << "scenes played:";
  for (const std::string& name : seen) std::cout << " " << name;
  std::cout << "\n";
  for (const std::string& name : content::GameSceneNames())
    if (!seen.count(name)) {
      std::cout << "never reached: " << name << "\n";
      if (run.hours >= 1) result = 1;
    }
  if (curve.size() >= 6) {
    // The samples after the first game hour, in thirds: memory that grows shows as a last third
    // above the first; one sample's ups and downs (a scene larger than the last) do not. The
    // first hour visits every scene several times, so its caches are all made by then; a run of
    // less than two hours is too short to judge, and only shows its curve from its midpoint.
    const bool judged = curve.size() > 120;
    const size_t settled = judged ? 60 : curve.size() / 2;
    const size_t third = (curve.size() - settled) / 3;
    auto mean = [&](size_t from) {
      double sum = 0;
      for (size_t i = from; i < from + third; ++i) sum += double(curve[i]);
      return sum / double(third);
    };
    const double early = mean(settled), late = mean(curve.size() - third);
    const double growth = 100.0 * (late - early) / early;
    std::cout << "resident memory: " << curve.front() / 1024 << " MB at the start, " << early / 1024
              << " MB on average in the first third after game minute " << settled << ", " << late / 1024
              << " MB in the last third, at most " << *std::max_element(curve.begin(), curve.end()) / 1024
              << " MB (growth " << growth << " %)\n";
    if (!judged) std::cout << "(a run of less than two game hours is too short to judge the growth)\n";
    if (judged && growth >= 5.0) result = 1;
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  Run run;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--memory" && i + 1 < args.size()) {
      run.memoryFile = args[++i];
    } else if (run.hours == 0) {
      run.hours = std::atof(args[i].c_str());
    } else {
      run.seed = unsigned(std::strtoul(args[i].c_str(), nullptr, 10));
    }
  }
  if (run.hours <= 0) {
    std::cerr << "usage: pethome_soak GAME_HOURS [SEED] [--memory FILE]\n";
    return 2;
  }
  return Soak(run);
}
