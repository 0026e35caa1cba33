// The saved state under SIGKILL: a headless session plays the real game (buys foods, feeds the
// pet, leaves rooms, refills sleep, levels up, and plays every other scene with random taps,
// drags and keys) on one store, and is killed at random instants,
// again and again on the same store. The session keeps a journal of every write it starts and
// of every commit that returned. After each kill:
//   - PRAGMA integrity_check says "ok";
//   - the store is exactly what it held before the session plus every committed change in the
//     journal, with the change under way at the kill either whole or absent: every write that
//     had returned is there, and no change of several values is torn;
//   - values that belong together agree: each level change came with its experience and coins,
//     each food bought or eaten with its coins or its need, and every value is in its range.
//
//   pethome_crashtest KILLS [SEED]        the driver (scripts/crashtest runs it)
//   pethome_crashtest play DIR JOURNAL SEED   one session, until it is killed

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameController/PetStatusController.h"
#include "GameController/SceneStatusController.h"
#include "UI/UIHUD.h"
#include "UI/UIPanelfoodshop.h"
#include "content/Content.h"
#include "content/scenes/SceneList.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PrefsStore.h"
#include "engine/testing/Harness.h"
#include "engine/testing/HarnessUi.h"
#include "soak/RandomPlayer.h"

namespace fs = std::filesystem;

namespace {

// ---- the journal ----

std::string Escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else out += c;
  }
  return out;
}

std::string Unescape(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char c = text[++i];
    out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
  }
  return out;
}

// Writes each line with one write(2): a killed process loses no line that was written, and a
// line cut in the middle can only be the last.
class Journal : public engine::PrefsStore::Observer {
 public:
  explicit Journal(const fs::path& file) : fd_(open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644)) {}
  void BeforeWrite(std::string_view key, std::string_view kind, std::string_view value) override {
    Line("W\t" + Escape(key) + "\t" + std::string(kind) + "\t" + Escape(value) + "\n");
  }
  void Committed() override { Line("C\n"); }
  void RolledBack() override { Line("R\n"); }

 private:
  void Line(const std::string& line) {
    if (fd_ >= 0 && write(fd_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(3);
  }
  int fd_;
};

// ---- the session ----

using S = SceneStatusController::EnumSceneStatus;

void ToRoom(engine::testing::Harness& h, S room) {
  if (SceneStatusController* status = SceneStatusController::GetSingleton()) status->ChangeScene(room);
  h.Advance(0.8);
}

[[noreturn]] void Play(const fs::path& dir, const fs::path& journalFile, unsigned seed) {
  engine::Log::SetStderrEnabled(false);
  engine::testing::Harness::SetContent(content::Install, content::SourceDir());
  std::mt19937 random(seed);
  engine::testing::Harness h(engine::testing::HarnessOptions{dir, {}});
  Journal journal(journalFile);
  h.Prefs().SetObserver(&journal);
  h.SetFrameSeconds(0.1);
  h.Load("Loading");
  h.RunUntil([] { return SceneStatusController::GetSingleton() != nullptr; }, 10);
  // Every scene but the rooms (which the loop walks through by their doors) and the start.
  std::vector<std::string> others;
  const std::set<std::string> walked{"Splash",       "Loading",       "IndoorScene", "KitchenScene",
                                     "OutDoorScene", "BathRoomScene", "BedRoomScene"};
  for (const std::string& name : content::GameSceneNames())
    if (!walked.count(name)) others.push_back(name);
  soak::RandomPlayer player(seed);
  const std::string shop = "UI Root/FoodShop/Root/";
  const std::string bar = "UI Root/KitchenBar/Root/";
  for (;;) {
    // The living room: buy a food or two.
    ToRoom(h, S::Scene_Indoor);
    UIPanelfoodshop::Show();
    h.Step();
    const int category = 2 + int(random() % 7);
    engine::testing::TapWidget(h, shop + "Categories/" + std::to_string(category));
    h.Advance(0.5);
    for (int k = 0; k < 2; ++k)
      engine::testing::TapWidget(h, shop + "Items/Page" + std::to_string(category) + "/Food/" + std::to_string(1 + random() % 7));
    h.Advance(0.6);
    UIPanelfoodshop::Hide();
    h.Step();

    // The kitchen: feed the pet.
    ToRoom(h, S::Scene_Kitchen);
    engine::testing::TapWidget(h, bar + "ToggleFood");
    engine::testing::TapWidget(h, bar + "PanelFood/Slot2");
    h.Advance(2.6);

    // Play: the needs fall and rise again, and what they rise earns experience (a level-up
    // comes every few rounds).
    if (PetStatusController* needs = PetStatusController::GetSingleton()) {
      needs->ChangeCurrentPetDataHappy(-100, false);
      needs->ChangeCurrentPetDataHappy(100, false);
      needs->ChangeCurrentPetDataDefult(-60, false);
      needs->ChangeCurrentPetDataDefult(60, false);
    }

    // The bedroom: buy a full sleep.
    ToRoom(h, S::Scene_Bedroom);
    if (PetStatusController* needs = PetStatusController::GetSingleton()) needs->ChangeCurrentPetDataSleep(-80, false);
    if (UIHUD* hud = engine::Object::FindObjectOfType<UIHUD>()) hud->PetFullSleepStatus();
    h.Advance(0.5);

    ToRoom(h, random() % 2 ? S::Scene_Bathroom : S::Scene_Outdoor);
    h.Advance(1.0 + (random() % 20) * 0.1);

    // One of the other scenes (the dressing room, the camera view, a little game...), played
    // by random taps, drags and keys for a few seconds.
    engine::SceneManager::LoadScene(others[random() % others.size()]);
    h.Step();
    for (int k = 0; k < 6; ++k) {
      player.Act(h);
      h.Advance(0.3 + (random() % 10) * 0.1);
    }
  }
}

// ---- the check ----

struct Value {
  std::string kind, value;
  bool operator==(const Value&) const = default;
};
using Rows = std::map<std::string, Value>;

std::string FloatText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

bool ReadRows(const fs::path& file, Rows& rows, std::string& integrity) {
  rows.clear();
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    integrity = sqlite3_errmsg(db);
    sqlite3_close(db);
    return false;
  }
  sqlite3_stmt* stmt = nullptr;
  integrity.clear();
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK)
    while (sqlite3_step(stmt) == SQLITE_ROW) integrity += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  sqlite3_finalize(stmt);
  bool ok = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr) == SQLITE_OK;
  while (ok && sqlite3_step(stmt) == SQLITE_ROW) {
    const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    const std::string kind = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    std::string value;
    if (kind == "float") {
      value = FloatText(sqlite3_column_double(stmt, 2));
    } else {
      const char* data = static_cast<const char*>(sqlite3_column_blob(stmt, 2));
      value.assign(data ? data : "", size_t(sqlite3_column_bytes(stmt, 2)));
    }
    rows[key] = {kind, value};
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return ok;
}

struct Write {
  std::string key, kind, value;
};
using Unit = std::vector<Write>;

void Apply(Rows& rows, const Unit& unit) {
  for (const Write& w : unit) {
    if (w.kind == "delete") {
      if (w.key == "*") rows.clear();
      else rows.erase(w.key);
    } else {
      rows[w.key] = {w.kind, w.kind == "float" ? FloatText(std::strtod(w.value.c_str(), nullptr)) : w.value};
    }
  }
}

bool Has(const Unit& unit, const std::string& key) {
  for (const Write& w : unit)
    if (w.key == key) return true;
  return false;
}

struct Figures {
  int kills = 0, commits = 0, levelUps = 0, purchases = 0, refills = 0, otherPurchases = 0, killsMidUnit = 0;
};

// Checks the store after a kill against the state before the session and the journal.
bool Check(const fs::path& dir, const Rows& before, const fs::path& journalFile, Figures& figures, std::string& why) {
  Rows after;
  std::string integrity;
  if (!ReadRows(dir / "prefs.sqlite", after, integrity)) {
    why = "cannot read the store: " + integrity;
    return false;
  }
  if (integrity != "ok") {
    why = "integrity_check: " + integrity;
    return false;
  }

  std::vector<Unit> committed;
  Unit pending;
  std::ifstream in(journalFile);
  std::string line;
  while (std::getline(in, line)) {
    if (in.eof()) break;  // a line without its end was cut by the kill: its write had not started
    if (line == "C") {
      committed.push_back(std::move(pending));
      pending.clear();
    } else if (line == "R") {
      pending.clear();
    } else if (line.rfind("W\t", 0) == 0) {
      std::vector<std::string> parts;
      std::stringstream fields(line.substr(2));
      std::string part;
      while (std::getline(fields, part, '\t')) parts.push_back(part);
      parts.resize(3);
      pending.push_back({Unescape(parts[0]), parts[1], Unescape(parts[2])});
    }
  }

  // Values that belong together are in one commit: a changed level comes with its experience
  // and coins; a food bought comes with the coins it cost; coins spent buy something in the
  // same commit (a food or sleep).
  Rows state = before;
  auto text = [](const Rows& rows, const char* key) { return rows.count(key) ? rows.at(key).value : std::string(); };
  auto number = [](const Rows& rows, const char* key, double def) {
    return rows.count(key) ? std::strtod(rows.at(key).value.c_str(), nullptr) : def;
  };
  auto foodCount = [](const std::string& foods) {
    long total = 0;
    std::stringstream entries(foods);
    std::string entry;
    while (std::getline(entries, entry, ','))
      if (size_t plus = entry.find('+'); plus != std::string::npos) total += std::atol(entry.c_str() + plus + 1);
    return total;
  };
  for (const Unit& unit : committed) {
    if (unit.empty()) continue;
    ++figures.commits;
    Rows next = state;
    Apply(next, unit);
    const bool levelChanged = text(next, "GameData_current_level") != text(state, "GameData_current_level");
    const double coinChange = number(next, "GameData_current_coin", 100) - number(state, "GameData_current_coin", 100);
    const long foodChange = foodCount(text(next, "GameData_current_food")) - foodCount(text(state, "GameData_current_food"));
    if (levelChanged) {
      ++figures.levelUps;
      if (!Has(unit, "GameData_current_exp") || !Has(unit, "GameData_current_coin")) {
        why = "a level change was committed without its experience and coins";
        return false;
      }
    }
    if (foodChange > 0) {
      ++figures.purchases;
      if (!(coinChange < 0)) {
        why = "a food was bought without its price being paid in the same commit";
        return false;
      }
    }
    if (coinChange < 0 && foodChange <= 0) {
      // Sleep, or a piece of clothing or furniture: something else is written with the coins.
      const bool boughtSomething = std::any_of(unit.begin(), unit.end(), [](const Write& w) {
        return w.key != "GameData_current_coin";
      });
      if (!boughtSomething) {
        why = "coins were spent in a commit that bought nothing (from " + text(state, "GameData_current_coin") +
              " to " + text(next, "GameData_current_coin") + ")";
        return false;
      }
      if (Has(unit, "PetData_pet_data_sleep")) ++figures.refills;
      else ++figures.otherPurchases;
    }
    state = std::move(next);
  }

  Rows expected = before;
  for (const Unit& unit : committed) Apply(expected, unit);
  if (!pending.empty()) ++figures.killsMidUnit;
  bool match = after == expected;
  if (!match && !pending.empty()) {
    Rows whole = expected;
    Apply(whole, pending);
    match = after == whole;
  }
  if (!match) {
    std::ostringstream out;
    out << "the store differs from the journal:";
    for (const auto& [key, value] : expected)
      if (!after.count(key) || !(after.at(key) == value))
        out << "\n  " << key << " expected " << value.kind << " " << value.value << ", found "
            << (after.count(key) ? after.at(key).value : "nothing");
    for (const auto& [key, value] : after)
      if (!expected.count(key)) out << "\n  " << key << " found " << value.value << ", expected nothing";
    if (!pending.empty()) out << "\n  (" << pending.size() << " writes were under way)";
    why = out.str();
    return false;
  }

  // Every value in its range.
  if (number(after, "GameData_current_level", 1) < 1) why = "level below 1";
  if (number(after, "GameData_current_coin", 100) < 0) why = "coins below 0";
  const double e = number(after, "GameData_current_exp", 0);
  if (!(e >= 0) || !std::isfinite(e)) why = "experience not a finite amount of at least 0";
  for (const char* need : {"PetData_pet_data_default", "PetData_pet_data_eat", "PetData_pet_data_sleep",
                           "PetData_pet_data_happy", "PetData_pet_data_pee"}) {
    const double v = number(after, need, 0);
    if (!(v >= 0 && v <= 100)) why = std::string(need) + " outside 0 to 100";
  }
  return why.empty();
}

int Drive(int kills, unsigned seed) {
  const fs::path dir = fs::temp_directory_path() / ("pethome-crashtest-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    // Coins for many purchases, and a level at which every food can be bought.
    engine::PrefsStore store;
    store.Open(dir);
    store.SetInt("GameData_current_coin", 100000);
    store.SetInt("GameData_current_level", 8);
  }
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> instant(20, 3000);
  Figures figures;
  int lastLevel = 8;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kills; ++i) {
    Rows before;
    std::string integrity;
    if (!ReadRows(dir / "prefs.sqlite", before, integrity) || integrity != "ok") {
      std::fprintf(stderr, "crashtest: the store cannot be read before run %d: %s\n", i + 1, integrity.c_str());
      return 1;
    }
    const fs::path journalFile = dir / ("journal-" + std::to_string(i));
    const pid_t child = fork();
    if (child == 0) {
      const std::string d = dir.string(), j = journalFile.string(), s = std::to_string(random());
      execl("/proc/self/exe", "pethome_crashtest", "play", d.c_str(), j.c_str(), s.c_str(), nullptr);
      _exit(4);
    }
    const int ms = instant(random);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSIGNALED(status)) {
      std::fprintf(stderr, "crashtest: the session ended by itself before its kill (status %d)\n", status);
      return 1;
    }
    ++figures.kills;
    std::string why;
    if (!Check(dir, before, journalFile, figures, why)) {
      std::fprintf(stderr, "crashtest: after kill %d at %d ms: %s\n", i + 1, ms, why.c_str());
      std::fprintf(stderr, "crashtest: the store and journals are kept in %s\n", dir.c_str());
      return 1;
    }
    fs::remove(journalFile);
    Rows now;
    ReadRows(dir / "prefs.sqlite", now, integrity);
    if (now.count("GameData_current_level")) lastLevel = std::atoi(now.at("GameData_current_level").value.c_str());
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "crashtest: %d kills in %.0f s, all checks passed: %d commits (%d level-ups, %d food purchases, %d sleep "
      "refills, %d other purchases), %d kills with a change under way; level %d at the end\n",
      figures.kills, seconds, figures.commits, figures.levelUps, figures.purchases, figures.refills,
      figures.otherPurchases, figures.killsMidUnit, lastLevel);
  fs::remove_all(dir);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "play") Play(argv[2], argv[3], unsigned(std::strtoul(argv[4], nullptr, 10)));
  if (argc < 2 || argc > 3 || std::atoi(argv[1]) < 1) {
    std::fprintf(stderr, "usage: pethome_crashtest KILLS [SEED]\n");
    return 2;
  }
  const unsigned seed = argc == 3 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : std::random_device{}();
  std::printf("crashtest: seed %u\n", seed);
  return Drive(std::atoi(argv[1]), seed);
}
