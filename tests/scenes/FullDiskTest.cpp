// A full disk costs the player nothing: the game starts on the save it finds, plays on without
// saving (and says so once), and after space is freed the next start has every coin.

#include <gtest/gtest.h>

#include <filesystem>

#include "GameData/GameData.h"
#include "content/Content.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/Resources.h"
#include "engine/storage/SmallDisk.h"
#include "engine/storage/StoreFiles.h"
#include "engine/testing/Harness.h"

namespace {

using engine::testing::Harness;
using engine::testing_support::NothingMovedAside;

// One start of the game on the data folder: the living room, settled.
int CoinsAtStart(const std::filesystem::path& dir, const std::function<void(Harness&)>& play = {}) {
  Harness h(engine::testing::HarnessOptions{dir, {}});
  engine::Resources::SetContentRoots({content::SourceDir()});
  h.Load("IndoorScene");
  h.Advance(1.0);
  const int coins = GameDataSpace::GameData::GetSingleton()->GetCurrentCoin();
  if (play) play(h);
  return coins;
}


}  // namespace

TEST(FullDisk, TheCoinsAreThereAfterTheDiskFrees) {
  engine::testing_support::SmallDisk disk;
  if (!disk.Mounted()) GTEST_SKIP() << "needs the right to mount a small file system";
  {
    engine::PrefsStore store;
    ASSERT_TRUE(store.Open(disk.Path()));
    store.SetInt("GameData_current_coin", 500);
    store.SetInt("GameData_current_level", 4);
  }
  EXPECT_EQ(CoinsAtStart(disk.Path()), 500);

  disk.Fill();
  int notSaved = -1;
  const int coinsOnFullDisk = CoinsAtStart(disk.Path(), [&](Harness& h) {
    GameDataSpace::GameData::GetSingleton()->SetCurrentCoin(440);
    h.Advance(2.0);
    notSaved = h.Log().Count("progress is not being saved");
    EXPECT_FALSE(h.Log().Contains("damaged"));
  });
  EXPECT_EQ(coinsOnFullDisk, 500) << "the save is read, not replaced by an empty one";
  EXPECT_EQ(notSaved, 1);
  EXPECT_TRUE(NothingMovedAside(disk.Path()));

  disk.Free();
  EXPECT_EQ(CoinsAtStart(disk.Path()), 500);
}
