#pragma once
// The preference store: typed keys on one SQLite table, one committed statement per write.
//
// File: DIR/prefs.sqlite with exactly
//   prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL)
// Reads take a default; a key missing, or stored with another kind, gives the default.
// Writes replace the key's kind and value and are committed before they return. The journal
// is WAL with synchronous=NORMAL: a killed process loses nothing that a write already
// returned for; only a power cut may drop the last few writes, never the file's consistency.
// A file that SQLite finds is not a database or is corrupt, or whose tables hold no prefs table
// with these columns, is renamed to prefs.sqlite.damaged-YYYYMMDD-HHMMSS (UTC) with its
// -wal/-shm files and logged as an error, and a fresh file takes its place. Other tables and
// indexes beside the prefs table are left alone: the file is still ours.
// A file that cannot be written (an I/O error, a full disk, a read-only file or folder, a lock
// held by another process) is left exactly as it is: its rows are read without locks or log, and
// one error says that progress is not being saved and why; every key whose write fails is
// reported (once while saving is off).
// When nothing can be read the store lives in memory for the session.
// A stored row of another kind, or out of its kind's range (an int beyond 32 bits, a finite value
// beyond float), reads as the default, is reported once with its key, and is
// kept as it is until a write replaces it. Nothing here throws. One thread uses a store.
//
// A batch groups writes into one transaction: they are on disk together after EndBatch, or,
// when the process dies first or a write fails, none of them is.

#include <filesystem>
#include <set>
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

  // Writes between these land in one transaction; batches inside a batch join it. EndBatch is
  // false when the batch was taken back (a write or the commit failed; logged).
  void BeginBatch();
  bool EndBatch();

  // The last read of key found a row it could not use and gave the default instead.
  bool HoldsUnusable(std::string_view key) const;
  // The file is only read this session (it could not be opened for writing).
  bool IsReadOnly() const { return readOnly_; }

  // Sees every write before it runs and every commit after it returned: the crash tests keep
  // a journal with it and stop the process between writes.
  class Observer {
   public:
    virtual ~Observer() = default;
    // kind is "int", "float", "text", or "delete" (key "*" for every key).
    virtual void BeforeWrite(std::string_view key, std::string_view kind, std::string_view value) = 0;
    // Every write since the last commit or rollback is on disk.
    virtual void Committed() = 0;
    // Every write since the last commit or rollback was taken back.
    virtual void RolledBack() = 0;
  };
  void SetObserver(Observer* observer) { observer_ = observer; }

 private:
  enum class Kind { Int, Float, Text };
  enum class OpenResult { Ok, Damaged, Unavailable };

  OpenResult OpenDatabase(const std::string& target);
  bool OpenReadOnly();
  bool Configure(bool onDisk);
  bool Prepare();
  void OpenFallbackInMemory();
  bool MoveAside();
  // Upserts key with kind, the value bound by bindValue(stmt, index).
  template <class BindValue>
  bool Write(std::string_view key, Kind kind, std::string_view valueText, BindValue bindValue);
  bool Step(sqlite3_stmt* stmt, std::string_view what);
  bool RunDelete(sqlite3_stmt* stmt, std::string_view key, std::string_view what);
  // Positions the read statement on key's row when it holds the expected kind.
  bool Find(std::string_view key, Kind kind);
  // Logs a failed statement; a file found damaged during the session is moved aside and replaced.
  void HandleFailure(int code, std::string_view what, bool writing);
  // Says once that progress is not being saved, and why; Saved says when it is again.
  void NotSaving(std::string_view why);
  void Saved();
  void Unusable(std::string_view key, Kind kind, std::string_view found);
  void FinalizeStatements();

  sqlite3* db_ = nullptr;
  std::filesystem::path path_;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  bool recovering_ = false;
  bool readOnly_ = false;
  bool notSaving_ = false;
  int batchDepth_ = 0;
  bool batchFailed_ = false;
  std::string openError_;
  std::set<std::string, std::less<>> unusable_, reported_, failedWrites_;
  Observer* observer_ = nullptr;
  // Counts successful opens, so a write can tell that a failure replaced the file.
  int generation_ = 0;
};

}  // namespace engine
