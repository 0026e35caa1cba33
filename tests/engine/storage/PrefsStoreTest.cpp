/*
 * Checks a typed key-value store that keeps its data in SQLite, from reads and writes in memory
 * through persistence on disk to recovery from damage. The in-memory tests pin down the typing
 * rules and exact values, while the file tests put each store in its own TempDir and often reopen
 * it to see what really reached the disk. Helpers above the tests forge or inspect files behind
 * the store's back. Stores are scoped so that one is gone before its file is read raw or opened
 * again. Recovery tests also read the captured log, so the wording of some messages is part of
 * what is checked.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include "StoreFiles.h"
#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefsStore.h"

using namespace engine;
using engine::testing_support::ReadBytes;
using engine::testing_support::RunSql;
using engine::testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

// Replaces the whole file. The stream closes on return, so a store opened next sees all the bytes.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Files in dir that a damaged store was moved to (not their -wal/-shm companions).
std::vector<fs::path> DamagedFiles(const fs::path& dir) {
  // Directory order is unspecified, so a caller that compares several results has to sort them.
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    // One moved store can leave up to three files with this prefix; skipping the companions makes
    // the count equal the number of damaged stores.
    if (name.starts_with("prefs.sqlite.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
      found.push_back(entry.path());
  }
  return found;
}


// Lists every schema object of the file, one per line, as "type name: sql". It opens read-only so
// that looking cannot create or alter anything.
std::string SchemaOf(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  std::string schema;
  // An index SQLite makes by itself has NULL for its sql, and NULL joined with || would turn the
  // whole line into NULL; coalesce keeps the line.
  sqlite3_prepare_v2(db, "SELECT type || ' ' || name || ': ' || coalesce(sql, '') FROM sqlite_master ORDER BY name",
                     -1, &stmt, nullptr);
  while (sqlite3_step(stmt) == SQLITE_ROW)
    schema += std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) + "\n";
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return schema;
}

// A store file that has grown past a few pages.
void FillStore(const fs::path& dir, int keys) {
  // An ASSERT here returns from this helper only, so the caller has to check for a fatal failure
  // itself. The store is destroyed on return, before callers touch the file.
  PrefsStore store;
  ASSERT_TRUE(store.Open(dir));
  // Each value is 200 bytes: 200 keys give 40,000 bytes of text, well over the 12,288 bytes that
  // the corruption case overwrites.
  for (int i = 0; i < keys; ++i) store.SetString(Cat("key", i), std::string(200, char('a' + i % 26)));
}

}  // namespace

// A read gives the stored value only when the key holds that kind; otherwise its default.
TEST(PrefsStore, TypedReadsGiveDefaultsForMissingKeysAndOtherKinds) {
  PrefsStore store;
  store.OpenInMemory();
  ASSERT_TRUE(store.SetInt("coins", 120));
  ASSERT_TRUE(store.SetFloat("volume", 0.75f));
  ASSERT_TRUE(store.SetString("name", "Mochi"));

  EXPECT_EQ(store.GetInt("coins", -1), 120);
  EXPECT_EQ(store.GetFloat("volume", -1), 0.75f);
  EXPECT_EQ(store.GetString("name", "none"), "Mochi");

  EXPECT_EQ(store.GetInt("missing", 7), 7);
  EXPECT_EQ(store.GetInt("missing"), 0);
  EXPECT_EQ(store.GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
  EXPECT_EQ(store.GetString("missing"), "");

  // No conversion takes place between kinds: coins holds the int 120, yet reading it as a float
  // gives -1, not 120.
  EXPECT_EQ(store.GetFloat("coins", -1), -1);
  EXPECT_EQ(store.GetString("coins", "x"), "x");
  EXPECT_EQ(store.GetInt("volume", -1), -1);
  EXPECT_EQ(store.GetString("volume", "x"), "x");
  EXPECT_EQ(store.GetInt("name", -1), -1);
  EXPECT_EQ(store.GetFloat("name", -1), -1);
}

// A write replaces both the kind and the value of a key.
TEST(PrefsStore, AWriteOfAnotherKindReplacesTheKey) {
  PrefsStore store;
  store.OpenInMemory();
  store.SetInt("level", 3);
  store.SetString("level", "three");
  // The old int 3 must not linger beside the text; a key has one row, so the int read falls back
  // to -1.
  EXPECT_EQ(store.GetInt("level", -1), -1);
  EXPECT_EQ(store.GetString("level"), "three");
  store.SetFloat("level", 3.5f);
  EXPECT_EQ(store.GetString("level", "gone"), "gone");
  EXPECT_EQ(store.GetFloat("level"), 3.5f);
}

// Values come back bit for bit, at the ends of their ranges too.
TEST(PrefsStore, ValuesRoundTripExactly) {
  PrefsStore store;
  store.OpenInMemory();
  // The default of 42 is none of the written values, so a read that missed the key could not pass
  // by accident.
  for (int v : {0, 1, -1, INT_MAX, INT_MIN}) {
    store.SetInt("i", v);
    EXPECT_EQ(store.GetInt("i", 42), v);
  }
  // The comparison is exact on purpose: a float widened to SQLite's 8-byte real and narrowed again
  // loses nothing. 100.0f checks that a whole number still reads back as a float.
  for (float v : {0.1f, -3.5f, 1e-30f, FLT_MAX, -FLT_MIN, std::numeric_limits<float>::infinity(), 100.0f}) {
    store.SetFloat("f", v);
    EXPECT_EQ(store.GetFloat("f", 42), v);
  }
  // The explicit length of 10 carries the text past its embedded nul; built from the literal
  // alone, the string would end after three characters.
  const std::string texts[] = {"", "plain", "line\nbreak", std::string("nul\0inside", 10), "\xE5\xB0\x8F\xE7\x8C\xAB"};
  for (const std::string& v : texts) {
    store.SetString("s", v);
    EXPECT_EQ(store.GetString("s", "default"), v);
  }
}

// NaN has no stored form; the write is refused and the old value kept.
TEST(PrefsStore, NaNIsRefused) {
  LogCapture log;
  PrefsStore store;
  store.OpenInMemory();
  store.SetFloat("speed", 2);
  // SQLite binds NaN as NULL, which the NOT NULL value column cannot hold, so the write has to
  // fail and leave the 2 in place.
  EXPECT_FALSE(store.SetFloat("speed", std::nanf("")));
  EXPECT_EQ(store.GetFloat("speed"), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "speed"));
}

// DeleteKey removes one key and leaves the others, and DeleteAll leaves a store that still takes
// writes.
TEST(PrefsStore, HasKeyDeleteKeyAndDeleteAll) {
  PrefsStore store;
  store.OpenInMemory();
  EXPECT_FALSE(store.HasKey("a"));
  store.SetInt("a", 1);
  store.SetFloat("b", 2);
  store.SetString("c", "3");
  EXPECT_TRUE(store.HasKey("a"));
  EXPECT_TRUE(store.HasKey("b"));
  EXPECT_TRUE(store.HasKey("c"));

  EXPECT_TRUE(store.DeleteKey("a"));
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(store.GetInt("a", 9), 9);
  EXPECT_TRUE(store.HasKey("b"));
  // Deleting a key that was never set counts as success, so false cannot be read as "there was no
  // such key".
  EXPECT_TRUE(store.DeleteKey("never-set"));

  EXPECT_TRUE(store.DeleteAll());
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_FALSE(store.HasKey("c"));
  store.SetInt("a", 5);
  EXPECT_EQ(store.GetInt("a"), 5);
}

// What was written is there after the store is closed and opened again.
TEST(PrefsStore, ValuesSurviveCloseAndReopen) {
  TempDir dir;
  {
    // Nothing is saved or closed by hand; leaving this scope is all that happens before the second
    // store opens the same folder.
    PrefsStore store;
    ASSERT_TRUE(store.Open(dir.Path()));
    EXPECT_FALSE(store.IsInMemory());
    EXPECT_EQ(store.Path(), dir / "prefs.sqlite");
    store.SetInt("coins", 250);
    store.SetFloat("volume", 0.3f);
    store.SetString("pet", "Bun");
    store.SetInt("deleted", 1);
    store.DeleteKey("deleted");
  }
  PrefsStore store;
  ASSERT_TRUE(store.Open(dir.Path()));
  EXPECT_EQ(store.GetInt("coins"), 250);
  EXPECT_EQ(store.GetFloat("volume"), 0.3f);
  EXPECT_EQ(store.GetString("pet"), "Bun");
  EXPECT_FALSE(store.HasKey("deleted"));
  // An ordinary reopen must not be taken for damage.
  EXPECT_TRUE(DamagedFiles(dir.Path()).empty());
}

// The file holds exactly the one table, with each value under its kind.
TEST(PrefsStore, TheFileHoldsThePrefsTable) {
  TempDir dir;
  // Neither folder exists yet, so Open has to create the whole path.
  fs::path nested = dir / "a" / "b";
  {
    PrefsStore store;
    ASSERT_TRUE(store.Open(nested));
    store.SetInt("i", 1);
    store.SetFloat("f", 1.5f);
    store.SetString("t", "x");
  }
  const fs::path file = nested / "prefs.sqlite";
  // SQLite keeps the text of the CREATE statement, so even a change of spacing in the store's SQL
  // fails this. The second line is the index behind the TEXT primary key.
  EXPECT_EQ(SchemaOf(file),
            "table prefs: CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN "
            "('int','float','text')), value NOT NULL)\n"
            "index sqlite_autoindex_prefs_1: \n");

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  // typeof shows how SQLite stored each value, apart from the kind the store wrote beside it: 1.5f
  // gives "f float real".
  sqlite3_prepare_v2(db, "SELECT key, kind, typeof(value) FROM prefs ORDER BY key", -1, &stmt, nullptr);
  std::string rows;
  while (sqlite3_step(stmt) == SQLITE_ROW)
    for (int c = 0; c < 3; ++c) rows += std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))) + " ";
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  EXPECT_EQ(rows, "f float real i int integer t text text ");
}

// Keys and values are data, never SQL: quotes and statements are stored literally.
TEST(PrefsStore, KeysAndValuesThatLookLikeSqlAreStoredLiterally) {
  TempDir dir;
  const std::string keys[] = {
      "it's",
      "say \"hi\"",
      "'); DROP TABLE prefs; --",
      "x' OR '1'='1",
      "%",
      "_",
      "",
      "?1",
      std::string("nul\0key", 7),
      "\xE5\xA4\xA7",
  };
  {
    PrefsStore store;
    ASSERT_TRUE(store.Open(dir.Path()));
    // The guard row would be lost if one of the keys ran as a statement that drops or empties the
    // table.
    store.SetInt("guard", 99);
    for (size_t i = 0; i < std::size(keys); ++i) store.SetString(keys[i], keys[i] + " / " + std::to_string(i));
  }
  PrefsStore store;
  ASSERT_TRUE(store.Open(dir.Path()));
  EXPECT_EQ(store.GetInt("guard"), 99);
  for (size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(store.GetString(keys[i]), keys[i] + " / " + std::to_string(i));
  // These two would exist if a key were cut at its nul or at its quote.
  EXPECT_FALSE(store.HasKey("nul"));
  EXPECT_FALSE(store.HasKey("x"));
  // As a LIKE pattern "%" would match every key. Only the literal key may go, so "_", at index 5
  // of the array, still reads "_ / 5".
  store.DeleteKey("%");
  EXPECT_EQ(store.GetString("_"), "_ / 5");
  EXPECT_EQ(store.GetInt("guard"), 99);
}

// A file that is not a usable store is kept, renamed with its companions, reported, and replaced
// by a fresh store that starts from defaults and keeps new writes.
TEST(PrefsStore, ADamagedFileIsMovedAsideAndAFreshStoreStarts) {
  // Each case builds its own bad file in an empty folder; the lambdas capture nothing, which lets
  // them convert to a plain function pointer.
  struct Case {
    const char* what;
    void (*make)(const fs::path& dir);
  };
  const Case cases[] = {
      {"garbage", [](const fs::path& dir) { WriteBytes(dir / "prefs.sqlite", "this is not a database at all"); }},
      {"garbage pages", [](const fs::path& dir) { WriteBytes(dir / "prefs.sqlite", std::string(20000, '\x5a')); }},
      {"garbage with a log",
       [](const fs::path& dir) {
         WriteBytes(dir / "prefs.sqlite", std::string(8192, '\x01'));
         // The log has to move along with its store, or it would be left lying beside the fresh
         // file.
         WriteBytes(dir / "prefs.sqlite-wal", "stale log");
       }},
      {"another program's table",
       [](const fs::path& dir) {
         // This is a sound SQLite database, so only a look at its tables can tell that it is not a
         // store.
         RunSql(dir / "prefs.sqlite", "CREATE TABLE scores(name TEXT, points INT); INSERT INTO scores VALUES('a', 1);");
       }},
      {"a prefs table of other columns",
       [](const fs::path& dir) {
         // The table name is right but there is no kind column, so checking the name alone would
         // not be enough.
         RunSql(dir / "prefs.sqlite", "CREATE TABLE prefs(key TEXT, value TEXT); INSERT INTO prefs VALUES('coins', '5');");
       }},
      {"corrupted pages",
       [](const fs::path& dir) {
         FillStore(dir, 200);
         std::string bytes = ReadBytes(dir / "prefs.sqlite");
         ASSERT_GT(bytes.size(), 3 * 4096u);
         // Starting at 4096 spares the file's header, so it still looks like a database and the
         // damage shows only when later pages are read.
         for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = char(i * 37);
         WriteBytes(dir / "prefs.sqlite", bytes);
       }},
      {"truncated",
       [](const fs::path& dir) {
         FillStore(dir, 200);
         std::string bytes = ReadBytes(dir / "prefs.sqlite");
         WriteBytes(dir / "prefs.sqlite", bytes.substr(0, bytes.size() / 2));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    c.make(dir.Path());
    // A failed ASSERT inside make ends only the lambda, so the test has to stop here itself.
    if (HasFatalFailure()) return;
    // The bytes are taken before Open, which renames the file, so that the moved copy can be
    // compared with them.
    const std::string original = ReadBytes(dir / "prefs.sqlite");
    const bool hadLog = fs::exists(dir / "prefs.sqlite-wal");
    const std::string originalLog = hadLog ? ReadBytes(dir / "prefs.sqlite-wal") : "";

    LogCapture log;
    {
      PrefsStore store;
      EXPECT_TRUE(store.Open(dir.Path()));
      EXPECT_FALSE(store.IsInMemory());
      EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged"));
      EXPECT_EQ(store.GetInt("coins", 10), 10);
      // The cases built by FillStore did hold key1; finding it here would mean that old data
      // leaked into the fresh store.
      EXPECT_FALSE(store.HasKey("key1"));
      EXPECT_TRUE(store.SetInt("coins", 11));
    }
    const std::vector<fs::path> damaged = DamagedFiles(dir.Path());
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, damaged[0].filename().string()));
    EXPECT_EQ(ReadBytes(damaged[0]), original);
    if (hadLog) {
      EXPECT_EQ(ReadBytes(damaged[0].string() + "-wal"), originalLog);
    }

    // The first Open logged the damage; clearing that lets the second Open be judged by its own
    // messages.
    log.Clear();
    PrefsStore reopened;
    EXPECT_TRUE(reopened.Open(dir.Path()));
    EXPECT_EQ(reopened.GetInt("coins"), 11);
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
  }
}

// The moved-aside name carries a timestamp and never replaces an earlier damaged file.
TEST(PrefsStore, RepeatedDamageKeepsEveryDamagedFile) {
  TempDir dir;
  LogCapture log;
  // The passes can fall within the same second, so the timestamp alone cannot keep the names
  // apart.
  for (int i = 0; i < 3; ++i) {
    WriteBytes(dir / "prefs.sqlite", "garbage " + std::to_string(i));
    PrefsStore store;
    EXPECT_TRUE(store.Open(dir.Path()));
  }
  std::vector<fs::path> damaged = DamagedFiles(dir.Path());
  ASSERT_EQ(damaged.size(), 3u);
  std::vector<std::string> contents;
  for (const fs::path& p : damaged) {
    // prefs.sqlite.damaged-YYYYMMDD-HHMMSS, possibly with a counter.
    const std::string stamp = p.filename().string().substr(std::string("prefs.sqlite.damaged-").size());
    // Eight digits, a dash and six digits make 15 characters, with the dash at index 8; a counter
    // only makes the name longer.
    EXPECT_GE(stamp.size(), 15u) << stamp;
    EXPECT_EQ(stamp[8], '-') << stamp;
    contents.push_back(ReadBytes(p));
  }
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"garbage 0", "garbage 1", "garbage 2"}));
}

// Where no file can be made, the session still has a working store, in memory.
TEST(PrefsStore, AnUnusableDataFolderFallsBackToMemory) {
  TempDir dir;
  WriteBytes(dir / "not-a-folder", "file");
  LogCapture log;
  PrefsStore store;
  // False here means that nothing will reach the disk, not that the store is unusable: the write
  // below still succeeds.
  EXPECT_FALSE(store.Open(dir / "not-a-folder"));
  EXPECT_TRUE(store.IsInMemory());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "memory"));
  EXPECT_TRUE(store.SetInt("coins", 3));
  EXPECT_EQ(store.GetInt("coins"), 3);
  EXPECT_EQ(ReadBytes(dir / "not-a-folder"), "file");
}

// A closed store reads defaults and refuses writes without crashing.
TEST(PrefsStore, AClosedStoreGivesDefaults) {
  PrefsStore store;
  // This store was never opened; the later half repeats the check on one that was opened and
  // closed.
  EXPECT_EQ(store.GetInt("a", 4), 4);
  EXPECT_FALSE(store.SetInt("a", 1));
  store.OpenInMemory();
  store.SetInt("a", 1);
  store.Close();
  EXPECT_FALSE(store.IsOpen());
  // The 1 written before Close must no longer be readable.
  EXPECT_EQ(store.GetInt("a", 4), 4);
  EXPECT_FALSE(store.HasKey("a"));
}

// A file that goes bad while the game runs is moved aside at the first statement that trips on
// it; the write that found it lands in the fresh store.
TEST(PrefsStore, AFileDamagedDuringTheSessionIsMovedAsideAndTheWriteKept) {
  TempDir dir;
  FillStore(dir.Path(), 50);
  PrefsStore store;
  ASSERT_TRUE(store.Open(dir.Path()));
  // Shows that the store works and its data is readable before the file is changed underneath it.
  ASSERT_TRUE(store.HasKey("key1"));
  // Another program points the table at the wrong page.
  RunSql(dir / "prefs.sqlite",
         "PRAGMA writable_schema=ON; UPDATE sqlite_master SET rootpage=1 WHERE name='prefs'; PRAGMA schema_version=100;");

  // The changed schema_version makes the open connection reload its schema at the next statement,
  // so the write below is the one that meets the wrong root page.
  LogCapture log;
  // True means that the write was carried out again on the fresh store, so the caller need not
  // retry.
  EXPECT_TRUE(store.SetInt("coins", 8));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "moved the damaged"));
  EXPECT_FALSE(store.IsInMemory());
  EXPECT_EQ(store.GetInt("coins"), 8);
  // The 50 old keys leave with the damaged file; nothing is copied over from it.
  EXPECT_FALSE(store.HasKey("key1"));
  EXPECT_EQ(DamagedFiles(dir.Path()).size(), 1u);
  store.Close();

  PrefsStore reopened;
  EXPECT_TRUE(reopened.Open(dir.Path()));
  EXPECT_EQ(reopened.GetInt("coins"), 8);
}
