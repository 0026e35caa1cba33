// Values that belong together are saved together: a level-up (level, spent experience, reward
// coins), the sleep refill (coins, sleep) and a food purchase (coins, owned foods). The game
// plays the change in a child process on the real room scene, which is killed with SIGKILL just
// before its first write, then before its second, and so on; after each kill the store holds
// either the whole change or none of it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "GameController/SceneStatusController.h"
#include "GameManager/GameSaveManager.h"
#include "UI/UIHUD.h"
#include "UI/UIPanelfoodshop.h"
#include "Utilities/GamedataValue.h"
#include "content/Content.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessStatic.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TempDir.h"
#include "engine/testing/Harness.h"
#include "engine/testing/HarnessUi.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefsStore;
using engine::testing::Harness;

// Kills the process just before the n-th write it sees.
class KillBeforeWrite : public PrefsStore::Observer {
 public:
  explicit KillBeforeWrite(int n) : n_(n) {}
  void BeforeWrite(std::string_view, std::string_view, std::string_view) override {
    if (++seen_ == n_) raise(SIGKILL);
  }
  void Committed() override {}
  void RolledBack() override {}

 private:
  int n_, seen_ = 0;
};

struct Saved {
  int level, coins;
  float exp, sleep;
  std::string foods;
};

Saved Read(const fs::path& dir) {
  PrefsStore store;
  store.Open(dir);
  return {store.GetInt("GameData_current_level", 1), store.GetInt("GameData_current_coin", 100),
          store.GetFloat("GameData_current_exp", 0), store.GetFloat("PetData_pet_data_sleep", 0),
          store.GetString("GameData_current_food")};
}

// Seeds a fresh store, then in a child: starts the game in `scene`, runs `setup`, and runs
// `change` with the kill armed before write n. True when the child was killed before the change
// ended.
bool PlayAndKill(const fs::path& dir, int n, const std::function<void(PrefsStore&)>& seed, const std::string& scene,
                 const std::function<void(Harness&)>& setup, const std::function<void(Harness&)>& change) {
  {
    PrefsStore store;
    store.Open(dir);
    seed(store);
  }
  const pid_t child = fork();
  if (child == 0) {
    engine::StaticResets::ResetAll();
    engine::Resources::ClearRegistered();
    Harness h(engine::testing::HarnessOptions{dir, {}});
    engine::Resources::SetContentRoots({content::SourceDir()});
    h.Load(scene);
    h.Advance(0.7);
    setup(h);
    KillBeforeWrite kill(n);
    h.Prefs().SetObserver(&kill);
    change(h);
    h.Prefs().SetObserver(nullptr);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Runs the change killed before each of its writes in turn, and checks `together` on the store
// after each kill. The change must make more than one write, or there is nothing to tear.
void KillAtEachStep(const std::function<void(PrefsStore&)>& seed, const std::string& scene,
                    const std::function<void(Harness&)>& setup, const std::function<void(Harness&)>& change,
                    const std::function<void(const Saved&, bool& changed)>& together) {
  int kills = 0;
  for (int n = 1; n < 40; ++n) {
    SCOPED_TRACE("killed before write " + std::to_string(n));
    engine::testing_support::TempDir dir;
    const bool killed = PlayAndKill(dir.Path(), n, seed, scene, setup, change);
    bool changed = false;
    together(Read(dir.Path()), changed);
    if (!killed) {
      EXPECT_TRUE(changed) << "the change ran to its end";
      break;
    }
    ++kills;
  }
  EXPECT_GE(kills, 2) << "the change makes several writes";
}

void SeedProgress(PrefsStore& s, int level, float exp, int coins) {
  s.SetInt("GameData_current_level", level);
  s.SetFloat("GameData_current_exp", exp);
  s.SetInt("GameData_current_coin", coins);
  s.SetInt("GameData_current_scene_id", 1);
  // The pet has been named: the living room's naming panel stays away.
  s.SetInt("GameData_Is_Load_Name", 1);
  for (const char* need : {"PetData_pet_data_default", "PetData_pet_data_eat", "PetData_pet_data_sleep",
                           "PetData_pet_data_happy", "PetData_pet_data_pee"})
    s.SetFloat(need, 50);
}

}  // namespace

// A level-up: level 1 with 29 of 30 experience and a gain of 5 becomes level 2 with 4 left and
// the 60 coins of level 1's reward, or stays as it was.
TEST(SavedTogether, ALevelUpIsSavedWholeAtEveryKill) {
  KillAtEachStep([](PrefsStore& s) { SeedProgress(s, 1, 29, 100); }, "IndoorScene", [](Harness&) {},
                 [](Harness&) { SceneStatusController::GetSingleton()->ChangeCurrentExp(5); },
                 [](const Saved& v, bool& changed) {
                   changed = v.level == 2;
                   if (changed) {
                     EXPECT_EQ(v.exp, 4);
                     EXPECT_EQ(v.coins, 160);
                   } else {
                     EXPECT_EQ(v.level, 1);
                     EXPECT_EQ(v.exp, 29);
                     EXPECT_EQ(v.coins, 100);
                   }
                 });
}

// The sleep refill in the bedroom: 50 coins for a full sleep need, or neither.
TEST(SavedTogether, TheSleepRefillIsSavedWholeAtEveryKill) {
  KillAtEachStep(
      [](PrefsStore& s) {
        SeedProgress(s, 1, 0, 100);
        s.SetFloat("PetData_pet_data_sleep", 20);
        s.SetInt("GameData_current_scene_id", 5);
      },
      "BedRoomScene", [](Harness&) {},
      [](Harness&) { engine::Object::FindObjectOfType<UIHUD>()->PetFullSleepStatus(); },
      [](const Saved& v, bool& changed) {
        changed = v.sleep == 100;
        EXPECT_EQ(v.coins, changed ? 100 - UIHUD::kRefillCoins : 100);
        if (!changed) {
          EXPECT_EQ(v.sleep, 20);
        }
        EXPECT_GT(v.exp, changed ? 0 : -1) << "the sleep gained earns with it";
      });
}

// A food purchase in the food shop: the price paid and the food owned, or neither.
TEST(SavedTogether, AFoodPurchaseIsSavedWholeAtEveryKill) {
  engine::Resources::SetContentRoots({content::SourceDir()});
  const GamedataValue::Table table = *GamedataValue::readTxt("table_food");
  const int price = GamedataValue::readTxtContentInt2List(table, "price", std::vector<int>{4, 8}).at(1).at(0);
  ASSERT_GT(price, 0);
  const std::string shop = "UI Root/FoodShop/Root/";
  KillAtEachStep([](PrefsStore& s) { SeedProgress(s, 20, 0, 500); }, "IndoorScene",
                 [&](Harness& h) {
                   UIPanelfoodshop::Show();
                   h.Step();
                   engine::testing::TapWidget(h, shop + "Categories/2");
                   h.Advance(0.5);
                 },
                 [&](Harness& h) { engine::testing::TapWidget(h, shop + "Items/Page2/Food/1"); },
                 [&](const Saved& v, bool& changed) {
                   changed = v.foods == "1_0+1";
                   EXPECT_EQ(v.coins, changed ? 500 - price : 500);
                   if (!changed) {
                     EXPECT_EQ(v.foods, "");
                   }
                 });
}
