#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"

using namespace engine;

namespace {

// Leaves no store attached for the next test.
struct DetachStore {
  ~DetachStore() { Prefs::SetStore(nullptr); }
};

}  // namespace

// The game's calls reach the store the engine set.
TEST(Prefs, CallsGoToTheCurrentStore) {
  DetachStore detach;
  PrefsStore store;
  store.OpenInMemory();
  Prefs::SetStore(&store);
  EXPECT_EQ(Prefs::Store(), &store);

  Prefs::SetInt("coins", 5);
  Prefs::SetFloat("volume", 0.5f);
  Prefs::SetString("name", "Pip");
  Prefs::Save();
  EXPECT_EQ(store.GetInt("coins"), 5);
  EXPECT_EQ(Prefs::GetInt("coins", 1), 5);
  EXPECT_EQ(Prefs::GetFloat("volume", 1), 0.5f);
  EXPECT_EQ(Prefs::GetString("name", "x"), "Pip");
  EXPECT_EQ(Prefs::GetInt("name", -2), -2);
  EXPECT_TRUE(Prefs::HasKey("coins"));

  Prefs::DeleteKey("coins");
  EXPECT_FALSE(store.HasKey("coins"));
  Prefs::DeleteAll();
  EXPECT_FALSE(store.HasKey("name"));
}

// Without a store, reads give their defaults and the dropped writes are reported once.
TEST(Prefs, WithoutAStoreReadsGiveDefaultsAndWritesWarnOnce) {
  DetachStore detach;
  Prefs::SetStore(nullptr);
  LogCapture log;
  Prefs::SetInt("coins", 5);
  Prefs::SetString("name", "Pip");
  Prefs::DeleteAll();
  EXPECT_EQ(Prefs::GetInt("coins", 3), 3);
  EXPECT_EQ(Prefs::GetFloat("volume", 0.25f), 0.25f);
  EXPECT_EQ(Prefs::GetString("name", "none"), "none");
  EXPECT_FALSE(Prefs::HasKey("coins"));
  EXPECT_EQ(log.Entries().size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "coins"));

  // A store set and taken away again warns afresh.
  PrefsStore store;
  store.OpenInMemory();
  Prefs::SetStore(&store);
  Prefs::SetStore(nullptr);
  Prefs::SetInt("coins", 5);
  EXPECT_EQ(log.Entries().size(), 2u);
  EXPECT_FALSE(store.HasKey("coins"));
}
