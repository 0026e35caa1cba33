// Every text kept in tests/fuzz/corpus (the fuzzers' seeds, and each input that once broke a
// reader) still reads as the fuzz checks demand, in the ordinary build, on every test run.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "fuzz/SavedTextChecks.h"
#include "content/Content.h"
#include "game/GameFixture.h"

namespace fs = std::filesystem;

namespace {

class SavedTextCorpusTest : public gametest::GameTest {};

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST_F(SavedTextCorpusTest, EveryKeptInputReadsSoundly) {
  GameSaveManager* manager = GameSaveManager::Instance();
  ASSERT_NE(manager, nullptr);
  using Check = std::function<std::string(fuzzchecks::Input)>;
  const std::pair<const char*, Check> targets[] = {
      {"table", fuzzchecks::CheckTable},
      {"owned_foods", [&](fuzzchecks::Input in) { return fuzzchecks::CheckOwnedFoods(*manager, in); }},
      {"chosen_items", fuzzchecks::CheckChosenItems},
      {"bought_flags", fuzzchecks::CheckBoughtFlags},
      {"exit_time", fuzzchecks::CheckExitTime},
  };
  const fs::path corpus = content::SourceDir().parent_path() / "tests/fuzz/corpus";
  for (const auto& [name, check] : targets) {
    int inputs = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(corpus / name)) {
      const std::string text = ReadFile(file.path());
      EXPECT_EQ(check(fuzzchecks::Input(text)), "") << file.path();
      ++inputs;
    }
    EXPECT_GT(inputs, 0) << "no seeds for " << name;
  }
}
