// A damaged save or content file costs the player nothing but the damaged value: whatever a
// scene reads, from the saved store or from the content folder, a value that cannot be used is
// said once in the log and its default is played with, in every scene of the game.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/scenes/SceneList.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/Resources.h"
#include "engine/testing/Harness.h"
#include "soak/RandomPlayer.h"

namespace fs = std::filesystem;
using engine::testing::Harness;

namespace {

// Records the kind of every key the game writes.
class KeyRecorder : public engine::PrefsStore::Observer {
 public:
  void BeforeWrite(std::string_view key, std::string_view kind, std::string_view) override {
    if (kind != "delete") kinds[std::string(key)] = std::string(kind);
  }
  void Committed() override {}
  void RolledBack() override {}
  std::map<std::string, std::string> kinds;
};

// Every scene of the game, each played for a few seconds by random fingers.
void PlayEveryScene(Harness& h, unsigned seed) {
  soak::RandomPlayer player(seed);
  h.Load("Splash");
  h.Advance(4.0);
  for (const std::string& scene : content::GameSceneNames()) {
    engine::SceneManager::LoadScene(scene);
    h.Step();
    for (int k = 0; k < 8; ++k) {
      player.Act(h);
      h.Advance(0.4);
    }
  }
}

std::vector<std::string> ErrorLines(Harness& h) {
  std::vector<std::string> lines;
  for (const engine::LogEntry& e : h.Log().Entries())
    if (e.level == engine::LogLevel::Error) lines.push_back(e.text);
  return lines;
}

class DamagedInputTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir_); }
  void TearDown() override { fs::remove_all(dir_); }
  const fs::path dir_ = fs::temp_directory_path() / ("pethome-damaged-" + std::to_string(::getpid()));
};

}  // namespace

// Every key the game writes anywhere, stored as another kind: each is said once, as the key it
// is, and every scene still plays without an error.
TEST_F(DamagedInputTest, EverySavedKeyOfTheWrongKindIsSaidOnceAndPlayedWithItsDefault) {
  KeyRecorder recorder;
  {
    Harness h(engine::testing::HarnessOptions{dir_, {}});
    h.Prefs().SetObserver(&recorder);
    PlayEveryScene(h, 11);
    h.Prefs().SetObserver(nullptr);
  }
  ASSERT_GT(recorder.kinds.size(), 10u) << "the first play wrote too little to damage";
  {
    engine::PrefsStore store;
    ASSERT_TRUE(store.Open(dir_));
    for (const auto& [key, kind] : recorder.kinds) {
      if (kind == "text") store.SetInt(key, 7);
      else store.SetString(key, "\x01 not a number \xff");
    }
  }
  Harness h(engine::testing::HarnessOptions{dir_, {}});
  PlayEveryScene(h, 12);
  EXPECT_EQ(ErrorLines(h), std::vector<std::string>{});
  int keysSaid = 0;
  for (const auto& [key, kind] : recorder.kinds) {
    const int said = h.Log().Count("\"" + key + "\" holds");
    // A key the game writes before it reads it again replaces the damaged row unseen.
    EXPECT_LE(said, 1) << key;
    keysSaid += said;
  }
  // Those read at every start are each said exactly once.
  for (const char* key : {"GameData_current_coin", "GameData_current_level", "GameData_current_exp",
                          "GameData_ExitGameTime", "PetData_pet_data_eat", "PetData_pet_data_pee"})
    EXPECT_EQ(h.Log().Count(std::string("\"") + key + "\" holds"), 1) << key;
  EXPECT_GT(keysSaid, 10);
}

// Each content file replaced by bytes that are no text of its kind: the scenes that read it say
// so, naming it, and every scene still runs.
TEST_F(DamagedInputTest, EveryDamagedContentFileIsNamedAndTheGamePlaysOn) {
  const fs::path source = content::SourceDir();
  std::vector<fs::path> files;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(source))
    if (e.is_regular_file() && (e.path().extension() == ".csv" || e.path().extension() == ".json"))
      files.push_back(fs::relative(e.path(), source));
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    const fs::path copy = dir_ / "content";
    fs::remove_all(copy);
    fs::copy(source, copy, fs::copy_options::recursive);
    {
      std::ofstream damaged(copy / file, std::ios::binary | std::ios::trunc);
      const std::string bytes("\xff\xfe\0garbage,,\n\"{[\n\0\0\0-1e999,nan\n", 29);
      damaged << bytes;
    }
    Harness::SetContent(content::Install, copy);
    {
      Harness h(engine::testing::HarnessOptions{dir_ / "save", {}});
      engine::Resources::SetContentRoots({copy});
      PlayEveryScene(h, 21);
      int named = 0;
      for (const engine::LogEntry& e : h.Log().Entries())
        named += e.text.find(file.filename().string()) != std::string::npos ||
                 e.text.find(file.stem().string()) != std::string::npos;
      EXPECT_GT(named, 0) << "nothing in the log names the damaged file";
    }
    fs::remove_all(dir_ / "save");
    Harness::SetContent(content::Install, source);
    engine::Resources::SetContentRoots({source});
  }
}
