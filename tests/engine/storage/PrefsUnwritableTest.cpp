// A store that cannot be written is never mistaken for a damaged one: a full disk, a read-only
// file system or a lock held by another program leave the file exactly as it was, the game reads
// what is there and says once that progress is not being saved; once the disk has room again the
// next start finds every value. Only a file that is not ours (or is corrupt) is moved aside.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "SmallDisk.h"
#include "StoreFiles.h"
#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"

using namespace engine;
using engine::testing_support::NothingMovedAside;
using engine::testing_support::ReadBytes;
using engine::testing_support::RunSql;
using engine::testing_support::SmallDisk;
using engine::testing_support::TempDir;
namespace fs = std::filesystem;

namespace {



// A store closed with 500 coins and a name in dir.
void SaveCoins(const fs::path& dir) {
  PrefsStore store;
  ASSERT_TRUE(store.Open(dir));
  ASSERT_TRUE(store.SetInt("GameData_current_coin", 500));
  ASSERT_TRUE(store.SetString("GameData_PlayerName", "Rex"));
}

}  // namespace

// A full disk at start: SQLite cannot even grow the write-ahead log's shared memory and answers
// with an I/O error. The file stays where it is, byte for byte; the coins read as saved; one
// line says that progress is not being saved and why; each refused write is reported. When the
// disk has room again, the next start reads the 500 coins and saves again.
TEST(PrefsUnwritable, AFullDiskKeepsTheSaveAndItsCoinsAfterSpaceFrees) {
  SmallDisk disk;
  if (!disk.Mounted()) GTEST_SKIP() << "needs the right to mount a small file system";
  SaveCoins(disk.Path());
  const std::string before = ReadBytes(disk.Path() / "prefs.sqlite");
  disk.Fill();

  LogCapture log;
  {
    PrefsStore store;
    store.Open(disk.Path());
    EXPECT_FALSE(store.IsInMemory());
    EXPECT_TRUE(store.IsReadOnly());
    EXPECT_EQ(store.GetInt("GameData_current_coin", 100), 500);
    EXPECT_EQ(store.GetString("GameData_PlayerName"), "Rex");
    EXPECT_FALSE(store.SetInt("GameData_current_coin", 490));
    EXPECT_FALSE(store.SetInt("GameData_current_coin", 480));
    EXPECT_FALSE(store.SetString("GameData_PlayerName", "Max"));
    EXPECT_EQ(store.GetInt("GameData_current_coin", 100), 500);
  }
  EXPECT_EQ(log.Count("progress is not being saved"), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "progress is not being saved: "));
  EXPECT_EQ(log.Count("writing \"GameData_current_coin\" failed"), 1) << "each refused key is reported, once";
  EXPECT_EQ(log.Count("writing \"GameData_PlayerName\" failed"), 1);
  EXPECT_FALSE(log.Contains("damaged"));
  EXPECT_TRUE(NothingMovedAside(disk.Path()));
  EXPECT_EQ(ReadBytes(disk.Path() / "prefs.sqlite"), before);

  disk.Free();
  log.Clear();
  PrefsStore store;
  EXPECT_TRUE(store.Open(disk.Path()));
  EXPECT_EQ(store.GetInt("GameData_current_coin", 100), 500);
  EXPECT_TRUE(store.SetInt("GameData_current_coin", 510));
  EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
}

// The disk fills while the game runs: the write that does not fit is reported with the one
// line, the earlier values stay, and once there is room the next write lands and says so.
TEST(PrefsUnwritable, ADiskThatFillsDuringPlayLosesNothingAlreadySaved) {
  SmallDisk disk;
  if (!disk.Mounted()) GTEST_SKIP() << "needs the right to mount a small file system";
  SaveCoins(disk.Path());
  LogCapture log;
  PrefsStore store;
  ASSERT_TRUE(store.Open(disk.Path()));
  disk.Fill();
  const std::string big(64 * 1024, 'f');
  EXPECT_FALSE(store.SetString("GameData_current_food", big));
  EXPECT_FALSE(store.SetString("GameData_current_food", big));
  EXPECT_EQ(log.Count("progress is not being saved"), 1);
  EXPECT_EQ(store.GetInt("GameData_current_coin", 100), 500);
  EXPECT_TRUE(NothingMovedAside(disk.Path()));

  disk.Free();
  EXPECT_TRUE(store.SetInt("GameData_current_coin", 520));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "progress is being saved again"));
  store.Close();
  PrefsStore reopened;
  EXPECT_TRUE(reopened.Open(disk.Path()));
  EXPECT_EQ(reopened.GetInt("GameData_current_coin", 100), 520);
}

// A read-only file system: the values are read, nothing is written or moved.
TEST(PrefsUnwritable, AReadOnlyFileSystemIsReadAndLeftAlone) {
  SmallDisk disk;
  if (!disk.Mounted()) GTEST_SKIP() << "needs the right to mount a small file system";
  SaveCoins(disk.Path());
  const std::string before = ReadBytes(disk.Path() / "prefs.sqlite");
  ASSERT_TRUE(disk.Remount(true));
  LogCapture log;
  {
    PrefsStore store;
    store.Open(disk.Path());
    EXPECT_EQ(store.GetInt("GameData_current_coin", 100), 500);
    EXPECT_FALSE(store.SetInt("GameData_current_coin", 1));
  }
  EXPECT_EQ(log.Count("progress is not being saved"), 1);
  ASSERT_TRUE(disk.Remount(false));
  EXPECT_TRUE(NothingMovedAside(disk.Path()));
  EXPECT_EQ(ReadBytes(disk.Path() / "prefs.sqlite"), before);
}

// Another program holds the file's lock past the store's patience: the file is read, not
// replaced, and the other program's view of it is unchanged.
TEST(PrefsUnwritable, ALockHeldElsewhereLeavesTheFileAlone) {
  TempDir dir;
  SaveCoins(dir.Path());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").string().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
            SQLITE_OK);
  LogCapture log;
  {
    PrefsStore store;
    store.Open(dir.Path());
    EXPECT_EQ(store.GetInt("GameData_current_coin", 100), 500);
    EXPECT_FALSE(store.SetInt("GameData_current_coin", 1));
  }
  EXPECT_EQ(log.Count("progress is not being saved"), 1);
  EXPECT_TRUE(NothingMovedAside(dir.Path()));
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  PrefsStore store;
  EXPECT_TRUE(store.Open(dir.Path()));
  EXPECT_EQ(store.GetInt("GameData_current_coin", 100), 500);
}

// A later version's index or table beside the prefs table does not make the file foreign:
// every row is read and nothing is moved aside.
TEST(PrefsUnwritable, ExtraTablesAndIndexesBesideThePrefsTableAreOurs) {
  struct Case {
    const char* what;
    const char* sql;
  };
  const Case cases[] = {
      {"an index", "CREATE INDEX prefs_by_kind ON prefs(kind);"},
      {"a table", "CREATE TABLE history(at INTEGER, note TEXT); INSERT INTO history VALUES(1, 'x');"},
      {"a view and a trigger",
       "CREATE VIEW coins AS SELECT value FROM prefs WHERE key = 'GameData_current_coin';"
       "CREATE TABLE log(k TEXT); CREATE TRIGGER keep AFTER UPDATE ON prefs BEGIN INSERT INTO log VALUES(new.key); END;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    SaveCoins(dir.Path());
    RunSql(dir / "prefs.sqlite", c.sql);
    LogCapture log;
    PrefsStore store;
    EXPECT_TRUE(store.Open(dir.Path()));
    EXPECT_EQ(store.GetInt("GameData_current_coin", 100), 500);
    EXPECT_TRUE(store.SetInt("GameData_current_coin", 400));
    EXPECT_EQ(store.GetInt("GameData_current_coin", 100), 400);
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
    EXPECT_TRUE(NothingMovedAside(dir.Path()));
  }
}

// A stored row of another kind or out of range reads as the default, is reported once with its
// key, and stays as it was until a write replaces it.
TEST(PrefsUnwritable, AnUnusableRowIsReportedOnceAndKept) {
  TempDir dir;
  SaveCoins(dir.Path());
  RunSql(dir / "prefs.sqlite",
         "UPDATE prefs SET kind = 'text', value = '250' WHERE key = 'GameData_current_coin';"
         "INSERT INTO prefs VALUES('big', 'int', 9223372036854775807);"
         "INSERT INTO prefs VALUES('huge', 'float', 1e300);");
  LogCapture log;
  PrefsStore store;
  ASSERT_TRUE(store.Open(dir.Path()));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(store.GetInt("GameData_current_coin", 100), 100);
    EXPECT_TRUE(store.HoldsUnusable("GameData_current_coin"));
    EXPECT_EQ(store.GetInt("big", 7), 7);
    EXPECT_EQ(store.GetFloat("huge", 2), 2);
  }
  EXPECT_EQ(log.Count("\"GameData_current_coin\" holds text \"250\""), 1);
  EXPECT_EQ(log.Count("\"big\" holds"), 1);
  EXPECT_EQ(log.Count("\"huge\" holds"), 1);
  EXPECT_EQ(store.GetString("GameData_current_coin"), "250") << "the row is kept";
  EXPECT_FALSE(store.HoldsUnusable("GameData_current_coin"));
  EXPECT_TRUE(store.SetInt("GameData_current_coin", 90));
  EXPECT_EQ(store.GetInt("GameData_current_coin", 100), 90);
  EXPECT_FALSE(store.HoldsUnusable("GameData_current_coin"));
}

// Writes in a batch land together: a process killed in the middle of one leaves none of them,
// a finished batch leaves all of them.
TEST(PrefsUnwritable, ABatchLandsWholeOrNotAtAll) {
  TempDir dir;
  SaveCoins(dir.Path());
  for (bool finish : {false, true}) {
    SCOPED_TRACE(finish ? "finished" : "killed");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      PrefsStore store;
      if (!store.Open(dir.Path())) _exit(2);
      Prefs::SetStore(&store);
      {
        Prefs::Batch batch;
        Prefs::SetInt("GameData_current_level", 2);
        Prefs::SetFloat("GameData_current_exp", 4);
        if (!finish) raise(SIGKILL);
        Prefs::SetInt("GameData_current_coin", 611);
      }
      raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    PrefsStore store;
    ASSERT_TRUE(store.Open(dir.Path()));
    EXPECT_EQ(store.GetInt("GameData_current_level", 1), finish ? 2 : 1);
    EXPECT_EQ(store.GetFloat("GameData_current_exp", 0), finish ? 4 : 0);
    EXPECT_EQ(store.GetInt("GameData_current_coin", 100), finish ? 611 : 500);
  }
}
