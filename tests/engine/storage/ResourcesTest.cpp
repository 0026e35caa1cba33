#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

using namespace engine;
using engine::testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Resources::ContentRoots();
    Resources::SetContentRoots({first_.Path(), second_.Path()});
    Resources::ClearRegistered();
  }
  void TearDown() override {
    Resources::SetContentRoots(saved_);
    Resources::ClearRegistered();
  }

  TempDir first_, second_;
  std::vector<fs::path> saved_;
};

}  // namespace

// Within a root the exact name comes first, then .csv, .txt, tables/.csv, tables/.txt; an
// earlier root wins over every form in a later one.
TEST_F(ResourcesTest, LookupFollowsRootsThenNameForms) {
  const char* forms[] = {"Food", "Food.csv", "Food.txt", "tables/Food.csv", "tables/Food.txt"};
  for (const char* form : forms) WriteText(second_ / form, std::string("second ") + form);
  WriteText(first_ / "tables/Food.txt", "first tables/Food.txt");
  EXPECT_EQ(Resources::LoadText("Food"), "first tables/Food.txt");

  fs::remove_all(first_.Path() / "tables");
  for (const char* form : forms) {
    SCOPED_TRACE(form);
    EXPECT_EQ(Resources::LoadText("Food"), std::string("second ") + form);
    fs::remove(second_ / form);
  }
  EXPECT_EQ(Resources::LoadText("Food"), std::nullopt);
}

// Names may reach into subfolders of a root; a folder is not a text.
TEST_F(ResourcesTest, NamesMayHaveSubfolders) {
  WriteText(first_ / "tables/pets/Breed.csv", "id,name\n1,cat\n");
  EXPECT_EQ(Resources::LoadText("tables/pets/Breed"), "id,name\n1,cat\n");
  EXPECT_EQ(Resources::LoadText("pets/Breed"), "id,name\n1,cat\n");
  EXPECT_EQ(Resources::LoadText("Breed"), std::nullopt);
  fs::create_directories(first_ / "Shelf");
  WriteText(second_ / "Shelf.csv", "shelf");
  EXPECT_EQ(Resources::LoadText("Shelf"), "shelf");
}

TEST_F(ResourcesTest, ARegisteredTextWinsOverFiles) {
  WriteText(first_ / "Shop.csv", "from file");
  Resources::RegisterText("Shop", "registered");
  EXPECT_EQ(Resources::LoadText("Shop"), "registered");
  Resources::RegisterText("Shop", "replaced");
  EXPECT_EQ(Resources::LoadText("Shop"), "replaced");
  Resources::ClearRegistered();
  EXPECT_EQ(Resources::LoadText("Shop"), "from file");
  Resources::RegisterText("Only", "in memory");
  Resources::SetContentRoots({});
  EXPECT_EQ(Resources::LoadText("Only"), "in memory");
}

// A name never reaches outside the content roots.
TEST_F(ResourcesTest, NamesThatEscapeTheRootsAreRefused) {
  WriteText(first_ / "inside/secret.csv", "inside");
  Resources::SetContentRoots({first_ / "inside"});
  const std::string names[] = {
      "../inside/secret",
      "tables/../../inside/secret",
      "..",
      (first_ / "inside/secret").string(),
      "/etc/passwd",
      "..\\inside\\secret",
      "",
  };
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    LogCapture log;
    EXPECT_EQ(Resources::LoadText(name), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "refusing")) << name;
  }
  EXPECT_EQ(Resources::LoadText("secret"), "inside");
  EXPECT_EQ(Resources::LoadText("./secret"), "inside");
}

// A missing text is the caller's to report.
TEST_F(ResourcesTest, AMissingTextGivesNothingAndLogsNothing) {
  LogCapture log;
  EXPECT_EQ(Resources::LoadText("NoSuchTable"), std::nullopt);
  EXPECT_EQ(Resources::LoadText("tables/NoSuchTable"), std::nullopt);
  EXPECT_TRUE(log.Entries().empty());
}

// Tables saved by spreadsheet programs start with a byte order mark the parser must not see.
TEST_F(ResourcesTest, AByteOrderMarkIsDropped) {
  WriteText(first_ / "Bom.csv", "\xEF\xBB\xBFid,name\n");
  EXPECT_EQ(Resources::LoadText("Bom"), "id,name\n");
}

// --content alone when given; otherwise the existing ones of next to the executable, the
// installed data folder and the source tree, in that order.
TEST(ResourcesRoots, DefaultRootsPreferTheOverrideThenTheExecutablesNeighbours) {
  TempDir dir;
  const fs::path exeDir = dir / "prefix/bin";
  const fs::path source = dir / "source/content";
  fs::create_directories(exeDir);
  fs::create_directories(source);

  EXPECT_EQ(Resources::DefaultContentRoots(exeDir, std::nullopt, source), (std::vector<fs::path>{source}));
  fs::create_directories(dir / "prefix/share/pethome/content");
  fs::create_directories(exeDir / "content");
  EXPECT_EQ(Resources::DefaultContentRoots(exeDir, std::nullopt, source),
            (std::vector<fs::path>{exeDir / "content", dir / "prefix/share/pethome/content", source}));
  EXPECT_EQ(Resources::DefaultContentRoots(exeDir, std::nullopt, {}),
            (std::vector<fs::path>{exeDir / "content", dir / "prefix/share/pethome/content"}));

  const fs::path custom = dir / "custom";
  fs::create_directories(custom);
  EXPECT_EQ(Resources::DefaultContentRoots(exeDir, custom, source), (std::vector<fs::path>{custom}));

  LogCapture log;
  EXPECT_EQ(Resources::DefaultContentRoots(exeDir, dir / "missing", source), (std::vector<fs::path>{dir / "missing"}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "missing"));
}
