#pragma once
// The preference store: typed keys on one SQLite table, one committed statement per write.
//
// File: DIR/prefs.sqlite with exactly
//   prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL)
// Reads take a default; a key missing, or stored with another kind, gives the default.
// Writes replace the key's kind and value and are committed before they return. The journal
// is WAL with synchronous=NORMAL: a killed process loses nothing that a write already
// returned for; only a power cut may drop the last few writes, never the file's consistency.
// A file that cannot be opened or read (not a database, corrupted, another schema) is renamed
// to prefs.sqlite.damaged-YYYYMMDD-HHMMSS (UTC) with its -wal/-shm files and logged as an
// error, and a fresh file takes its place. When even that fails the store lives in memory for
// the session. Nothing here throws. One thread uses a store (the main thread).

#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsStore {
 public:
  PrefsStore() = default;
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // Opens or creates dataDir/prefs.sqlite (creating dataDir). False when the store fell back
  // to memory; it is usable either way.
  bool Open(const std::filesystem::path& dataDir);
  // A store that keeps nothing past Close.
  void OpenInMemory();
  void Close();

  bool IsOpen() const { return db_ != nullptr; }
  bool IsInMemory() const { return db_ != nullptr && path_.empty(); }
  // The database file, empty in memory.
  const std::filesystem::path& Path() const { return path_; }

  int GetInt(std::string_view key, int def = 0);
  float GetFloat(std::string_view key, float def = 0.0f);
  std::string GetString(std::string_view key, std::string_view def = {});

  // False when the write failed (logged).
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key);
  bool DeleteKey(std::string_view key);
  bool DeleteAll();

 private:
  enum class Kind { Int, Float, Text };
  enum class OpenResult { Ok, Damaged, Unavailable };

  OpenResult OpenDatabase(const std::string& target);
  bool Configure(bool onDisk);
  bool Prepare();
  void OpenFallbackInMemory();
  bool MoveAside();
  // Upserts key with kind, the value bound by bindValue(stmt, index).
  template <class BindValue>
  bool Write(std::string_view key, Kind kind, BindValue bindValue);
  bool RunDelete(sqlite3_stmt* stmt, std::string_view key, std::string_view what);
  // Positions the read statement on key's row when it holds the expected kind.
  bool Find(std::string_view key, Kind kind);
  // Logs a failed statement; a file found damaged during the session is moved aside and replaced.
  void HandleFailure(int code, std::string_view what);
  void FinalizeStatements();

  sqlite3* db_ = nullptr;
  std::filesystem::path path_;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  bool recovering_ = false;
  // Counts successful opens, so a write can tell that a failure replaced the file.
  int generation_ = 0;
};

}  // namespace engine
