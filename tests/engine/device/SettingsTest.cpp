#include <gtest/gtest.h>

#include <fstream>

#include "engine/device/Settings.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TempDir.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing_support::TempDir;

namespace {

void Write(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Resources::ContentRoots();
    Resources::SetContentRoots({content_.Path()});
    Settings::SetUserDir(user_.Path());
    Settings::Reload();
  }
  void TearDown() override {
    Resources::SetContentRoots(saved_);
    Settings::SetUserDir({});
    Settings::Reload();
  }
  TempDir content_, user_;
  std::vector<std::filesystem::path> saved_;
};

}  // namespace

// The content's settings are read by dotted key; the user's file overrides them key by key.
TEST_F(SettingsTest, UserFileOverridesKeyByKey) {
  Write(content_ / "settings.json", R"({"ads": {"bannerUnitId": "content-banner", "rewardedUnitId": "content-reward"},
                                        "flag": true, "n": 3})");
  Write(user_ / "settings.json", R"({"ads": {"bannerUnitId": "user-banner"}})");
  EXPECT_EQ(Settings::GetString("ads.bannerUnitId"), "user-banner");
  EXPECT_EQ(Settings::GetString("ads.rewardedUnitId"), "content-reward");
  EXPECT_TRUE(Settings::GetBool("flag"));
  EXPECT_EQ(Settings::GetNumber("n"), 3);
  EXPECT_EQ(Settings::GetString("ads.missing", "fallback"), "fallback");
  EXPECT_EQ(Settings::GetString("n", "not a text"), "not a text");
}

// A damaged user file is reported and ignored: the content's values still hold.
TEST_F(SettingsTest, DamagedUserFileIsIgnored) {
  LogCapture log;
  Write(content_ / "settings.json", R"({"addresses": {"storePage": "https://pethome.example/apps"}})");
  Write(user_ / "settings.json", R"({"addresses": )");
  EXPECT_EQ(Settings::GetString("addresses.storePage"), "https://pethome.example/apps");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "not valid JSON"));
}

// Without a user folder set, the folder of the open preference store is the user's.
TEST_F(SettingsTest, UserFolderDefaultsToTheDataFolder) {
  Settings::SetUserDir({});
  engine::testing::Harness h;
  Write(content_ / "settings.json", R"({"addresses": {"shareLink": "from-content"}})");
  Write(h.DataDir() / "settings.json", R"({"addresses": {"shareLink": "from-data-folder"}})");
  Settings::Reload();
  EXPECT_EQ(Settings::GetString("addresses.shareLink"), "from-data-folder");
}

// The game's own settings file parses and names every id and address the game asks for.
TEST_F(SettingsTest, ShippedSettingsHaveEveryKey) {
  Resources::SetContentRoots({PETHOME_CONTENT_DIR});
  Settings::SetUserDir(user_.Path());
  Settings::Reload();
  LogCapture log;
  for (const char* key : {"ads.bannerUnitId", "ads.interstitialUnitId", "ads.rewardedUnitId", "ads.testDeviceId",
                          "ads.videoAccountId", "addresses.storePage", "addresses.shareLink"})
    EXPECT_FALSE(Settings::GetString(key).empty()) << key;
  EXPECT_FALSE(log.Contains(LogLevel::Error, "settings"));
}
