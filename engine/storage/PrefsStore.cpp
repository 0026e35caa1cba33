#include "engine/storage/PrefsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.sqlite";
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), "
    "value NOT NULL)";
// Companion files that belong to the database and move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

const char* KindName(int kind) {
  static const char* names[] = {"int", "float", "text"};
  return names[kind];
}

// Codes that say the file itself is unusable. An I/O error, a full disk, a read-only file or
// folder, a lock held elsewhere or a file that cannot be opened say nothing about its rows:
// such a file is left exactly as it is.
bool MeansDamaged(int code) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return true;
    default:
      return false;
  }
}

// A file name as an SQLite URI path: every byte but the plain ones percent-encoded.
std::string UriPath(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string out = "file:";
  for (unsigned char c : path) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      out += char(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// Runs SQL that carries no values; returns the SQLite code.
int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

std::string UtcStamp() {
  using namespace std::chrono;
  auto now = floor<seconds>(system_clock::now());
  auto day = floor<days>(now);
  year_month_day ymd{day};
  hh_mm_ss hms{now - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02u%02u-%02d%02d%02d", int(ymd.year()), unsigned(ymd.month()),
                unsigned(ymd.day()), int(hms.hours().count()), int(hms.minutes().count()),
                int(hms.seconds().count()));
  return text;
}

// The columns the store needs, in order: name, declared type, not null, primary key.
struct Column {
  std::string name, type;
  int notNull, pk;
  bool operator==(const Column&) const = default;
};

const std::vector<Column>& ExpectedColumns() {
  static const std::vector<Column> columns = {
      {"key", "TEXT", 0, 1}, {"kind", "TEXT", 1, 0}, {"value", "", 1, 0}};
  return columns;
}

std::string ColumnText(sqlite3_stmt* stmt, int i) {
  const unsigned char* text = sqlite3_column_text(stmt, i);
  return text ? std::string(reinterpret_cast<const char*>(text), size_t(sqlite3_column_bytes(stmt, i))) : std::string();
}

// Reads the schema and checks that it is empty or holds the prefs table with its columns; other
// tables and indexes beside it (a later version's, a tool's) do not make the file foreign.
// Returns SQLITE_OK or an SQLite error code; `foreign` tells a file that is not ours.
int CheckSchema(sqlite3* db, bool& empty, bool& foreign) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT type, name FROM sqlite_master", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  bool hasPrefs = false;
  empty = true;
  foreign = false;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    empty = false;
    if (ColumnText(stmt, 0) == "table" && ColumnText(stmt, 1) == "prefs") hasPrefs = true;
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) return rc;
  if (empty) return SQLITE_OK;
  if (!hasPrefs) {
    foreign = true;
    return SQLITE_OK;
  }

  std::vector<Column> columns;
  rc = sqlite3_prepare_v2(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs')", -1, &stmt,
                          nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
    columns.push_back({ColumnText(stmt, 0), ColumnText(stmt, 1), sqlite3_column_int(stmt, 2),
                       sqlite3_column_int(stmt, 3)});
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) return rc;
  foreign = columns != ExpectedColumns();
  return SQLITE_OK;
}

// Walks every page so that a corrupted file is caught at open rather than mid-game.
int QuickCheck(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(stmt);
  bool ok = rc == SQLITE_ROW && ColumnText(stmt, 0) == "ok";
  if (rc == SQLITE_ROW) rc = ok ? SQLITE_OK : SQLITE_CORRUPT;
  sqlite3_finalize(stmt);
  return rc;
}

std::string JournalMode(sqlite3* db, const char* pragma) {
  sqlite3_stmt* stmt = nullptr;
  std::string mode;
  if (sqlite3_prepare_v2(db, pragma, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
    mode = ColumnText(stmt, 0);
  sqlite3_finalize(stmt);
  return mode;
}

void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  // An empty view may carry a null pointer, which SQLite would bind as NULL.
  sqlite3_bind_text(stmt, index, text.data() ? text.data() : "", int(text.size()), SQLITE_STATIC);
}

std::string FloatText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

void Rewind(sqlite3_stmt* stmt) {
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
}

}  // namespace

PrefsStore::~PrefsStore() { Close(); }

bool PrefsStore::Open(const std::filesystem::path& dataDir) {
  Close();
  path_ = dataDir / kFileName;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    NotSaving(Cat("cannot create the data folder ", dataDir.string(), ": ", ec.message(),
                  "; preferences are kept in memory for this session"));
    OpenFallbackInMemory();
    return false;
  }

  OpenResult result = OpenDatabase(path_.string());
  if (result == OpenResult::Damaged && MoveAside()) result = OpenDatabase(path_.string());
  if (result == OpenResult::Ok) return true;

  const std::string why = openError_;
  if (result == OpenResult::Unavailable && std::filesystem::exists(path_, ec) && OpenReadOnly()) {
    NotSaving(Cat(path_.string(), " cannot be written (", why, "); it is left as it is and only read this session"));
    return false;
  }
  NotSaving(Cat("cannot use ", path_.string(), " (", why, "); preferences are kept in memory for this session"));
  OpenFallbackInMemory();
  return false;
}

void PrefsStore::OpenInMemory() {
  Close();
  OpenFallbackInMemory();
}

void PrefsStore::OpenFallbackInMemory() {
  path_.clear();
  if (OpenDatabase(":memory:") != OpenResult::Ok)
    Log::Error("[prefs] cannot open an in-memory store; preferences read as defaults");
}

// The file as it lies on disk, without taking locks or a write-ahead log: whatever stops the
// store from writing (a full disk cannot even grow the log's shared-memory file), its rows can
// still be read and nothing is written to it.
bool PrefsStore::OpenReadOnly() {
  const std::string uri = UriPath(path_.string()) + "?mode=ro&immutable=1";
  int rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  bool empty = true, foreign = false;
  if (rc == SQLITE_OK) {
    sqlite3_extended_result_codes(db_, 1);
    rc = CheckSchema(db_, empty, foreign);
  }
  if (rc == SQLITE_OK && !foreign && !empty && Prepare()) {
    readOnly_ = true;
    ++generation_;
    return true;
  }
  FinalizeStatements();
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  return false;
}

PrefsStore::OpenResult PrefsStore::OpenDatabase(const std::string& target) {
  const bool onDisk = target != ":memory:";
  int rc = sqlite3_open_v2(target.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::string message;
  bool foreign = false;
  if (rc == SQLITE_OK && onDisk && sqlite3_db_readonly(db_, "main") == 1) {
    rc = SQLITE_READONLY;
    message = "the file is read-only";
  }
  if (rc == SQLITE_OK) {
    sqlite3_extended_result_codes(db_, 1);
    // Another running copy of the game may hold the lock for a moment.
    sqlite3_busy_timeout(db_, 2000);
    bool empty = true;
    rc = CheckSchema(db_, empty, foreign);
    if (rc == SQLITE_OK && foreign) {
      rc = SQLITE_NOTADB;
      message = "it holds no preference table of ours";
    }
    if (rc == SQLITE_OK && !empty) rc = QuickCheck(db_);
    if (rc == SQLITE_OK && !Configure(onDisk)) rc = sqlite3_extended_errcode(db_);
    if (rc == SQLITE_OK && empty) rc = Exec(db_, kCreateTable);
    if (rc == SQLITE_OK && !Prepare()) rc = sqlite3_extended_errcode(db_);
  }
  if (rc == SQLITE_OK) {
    ++generation_;
    readOnly_ = false;
    return OpenResult::Ok;
  }

  if (message.empty()) message = db_ && sqlite3_errcode(db_) != SQLITE_OK ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  openError_ = message;
  FinalizeStatements();
  if (db_) {
    // Leave a file's bytes exactly as they were found.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }
  std::error_code ec;
  const bool exists = onDisk && std::filesystem::exists(target, ec);
  if (exists && MeansDamaged(rc)) {
    Log::Error(Cat("[prefs] ", target, " cannot be read: ", message));
    return OpenResult::Damaged;
  }
  return OpenResult::Unavailable;
}

bool PrefsStore::Configure(bool onDisk) {
  if (!onDisk) return true;
  // WAL commits are appended and synced at checkpoints: a write that returned survives the
  // process being killed, and a power cut can only drop the newest writes.
  if (JournalMode(db_, "PRAGMA journal_mode=WAL") == "wal") return Exec(db_, "PRAGMA synchronous=NORMAL") == SQLITE_OK;
  // Some file systems cannot share memory for WAL; the rollback journal with full syncs is as safe.
  Log::Warning(Cat("[prefs] write-ahead log unavailable for ", path_.string(), "; using a rollback journal"));
  return Exec(db_, "PRAGMA synchronous=FULL") == SQLITE_OK;
}

bool PrefsStore::Prepare() {
  struct Entry {
    sqlite3_stmt** stmt;
    const char* sql;
  };
  const Entry entries[] = {
      {&select_, "SELECT kind, value FROM prefs WHERE key = ?1"},
      {&upsert_,
       "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
      {&delete_, "DELETE FROM prefs WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM prefs"},
  };
  for (const Entry& e : entries)
    if (sqlite3_prepare_v3(db_, e.sql, -1, SQLITE_PREPARE_PERSISTENT, e.stmt, nullptr) != SQLITE_OK) return false;
  return true;
}

void PrefsStore::FinalizeStatements() {
  for (sqlite3_stmt** stmt : {&select_, &upsert_, &delete_, &deleteAll_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
}

void PrefsStore::Close() {
  if (batchDepth_ > 0 && db_) Exec(db_, "ROLLBACK");
  batchDepth_ = 0;
  batchFailed_ = false;
  FinalizeStatements();
  if (db_) {
    sqlite3_close(db_);
    db_ = nullptr;
  }
  path_.clear();
  readOnly_ = false;
  notSaving_ = false;
  unusable_.clear();
  reported_.clear();
  failedWrites_.clear();
}

bool PrefsStore::MoveAside() {
  namespace fs = std::filesystem;
  const std::string original = path_.string();
  std::string aside = original + ".damaged-" + UtcStamp();
  std::error_code ec;
  for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n)
    aside = original + ".damaged-" + UtcStamp() + "-" + std::to_string(n);

  fs::rename(original, aside, ec);
  if (ec) {
    Log::Error(Cat("[prefs] cannot move ", original, " aside: ", ec.message()));
    return false;
  }
  for (const char* suffix : kCompanions) {
    const std::string companion = original + suffix;
    if (!fs::exists(companion, ec)) continue;
    fs::rename(companion, aside + suffix, ec);
    if (ec) {
      // A stale companion would be applied to the fresh file; better no store file than a wrong one.
      Log::Error(Cat("[prefs] cannot move ", companion, " aside: ", ec.message()));
      return false;
    }
  }
  Log::Error(Cat("[prefs] moved the damaged preference file to ", aside, "; starting with defaults"));
  return true;
}

void PrefsStore::NotSaving(std::string_view why) {
  if (notSaving_) return;
  notSaving_ = true;
  Log::Error(Cat("[prefs] progress is not being saved: ", why));
}

void PrefsStore::Saved() {
  if (!notSaving_ || readOnly_) return;
  notSaving_ = false;
  failedWrites_.clear();
  Log::Info(Cat("[prefs] progress is being saved again to ", path_.string()));
}

void PrefsStore::HandleFailure(int code, std::string_view what, bool writing) {
  const std::string why = Cat(what, " failed: ", db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
  if (writing && !notSaving_)
    NotSaving(why);
  else if (!writing)
    Log::Error(Cat("[prefs] ", why));
  else if (failedWrites_.emplace(what).second)
    // Each key once while saving is off: a room start alone writes a dozen of them.
    Log::Warning(Cat("[prefs] ", why, "; the value is kept for this session only"));
  const int primary = code & 0xff;
  if (recovering_ || batchDepth_ > 0 || path_.empty() || readOnly_ || !MeansDamaged(primary)) return;

  // The file went bad under us: keep it for inspection and carry on with a fresh one.
  recovering_ = true;
  FinalizeStatements();
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(db_);
  db_ = nullptr;
  if (!MoveAside() || OpenDatabase(path_.string()) != OpenResult::Ok) {
    Log::Error("[prefs] preferences are kept in memory for the rest of this session");
    OpenFallbackInMemory();
  }
  recovering_ = false;
}

void PrefsStore::Unusable(std::string_view key, Kind kind, std::string_view found) {
  unusable_.emplace(key);
  if (reported_.emplace(key).second)
    Log::Warning(Cat("[prefs] \"", key, "\" holds ", found, ", which is no usable ", KindName(int(kind)),
                     "; the default is used and the stored row is kept"));
}

bool PrefsStore::HoldsUnusable(std::string_view key) const { return unusable_.find(key) != unusable_.end(); }

bool PrefsStore::Find(std::string_view key, Kind kind) {
  if (!select_) return false;
  BindText(select_, 1, key);
  const int rc = sqlite3_step(select_);
  if (rc == SQLITE_ROW) {
    const int type = sqlite3_column_type(select_, 1);
    const bool typeFits = kind == Kind::Int     ? type == SQLITE_INTEGER
                          : kind == Kind::Float ? type == SQLITE_FLOAT || type == SQLITE_INTEGER
                                                : type == SQLITE_TEXT || type == SQLITE_BLOB;
    const std::string storedKind = ColumnText(select_, 0);
    if (typeFits && storedKind == KindName(int(kind))) {
      if (!unusable_.empty()) unusable_.erase(std::string(key));
      return true;
    }
    const std::string value = type == SQLITE_FLOAT ? FloatText(sqlite3_column_double(select_, 1))
                                                   : ColumnText(select_, 1);
    Rewind(select_);
    Unusable(key, kind, Cat(storedKind, " \"", value, "\""));
    return false;
  }
  Rewind(select_);
  if (rc != SQLITE_DONE) HandleFailure(rc, Cat("reading \"", key, "\""), false);
  else if (!unusable_.empty()) unusable_.erase(std::string(key));
  return false;
}

int PrefsStore::GetInt(std::string_view key, int def) {
  if (!Find(key, Kind::Int)) return def;
  const sqlite3_int64 value = sqlite3_column_int64(select_, 1);
  Rewind(select_);
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    Unusable(key, Kind::Int, Cat("int \"", value, "\""));
    return def;
  }
  return int(value);
}

float PrefsStore::GetFloat(std::string_view key, float def) {
  if (!Find(key, Kind::Float)) return def;
  const double value = sqlite3_column_double(select_, 1);
  Rewind(select_);
  // A finite double beyond float would turn into an infinity nobody stored.
  if (std::isfinite(value) && std::fabs(value) > double(std::numeric_limits<float>::max())) {
    Unusable(key, Kind::Float, Cat("float \"", FloatText(value), "\""));
    return def;
  }
  return float(value);
}

std::string PrefsStore::GetString(std::string_view key, std::string_view def) {
  if (!Find(key, Kind::Text)) return std::string(def);
  const char* data = static_cast<const char*>(sqlite3_column_blob(select_, 1));
  std::string value(data ? data : "", size_t(sqlite3_column_bytes(select_, 1)));
  Rewind(select_);
  return value;
}

bool PrefsStore::HasKey(std::string_view key) {
  if (!select_) return false;
  BindText(select_, 1, key);
  const int rc = sqlite3_step(select_);
  Rewind(select_);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) HandleFailure(rc, Cat("reading \"", key, "\""), false);
  return rc == SQLITE_ROW;
}

void PrefsStore::BeginBatch() {
  if (batchDepth_++ > 0 || !db_) return;
  batchFailed_ = false;
  const int rc = Exec(db_, "BEGIN");
  if (rc != SQLITE_OK) {
    batchFailed_ = true;
    HandleFailure(rc, "starting a change of several values", true);
  }
}

bool PrefsStore::EndBatch() {
  if (batchDepth_ == 0) return false;
  if (--batchDepth_ > 0) return !batchFailed_;
  if (!db_) return false;
  if (!batchFailed_) {
    const int rc = Exec(db_, "COMMIT");
    if (rc == SQLITE_OK) {
      if (observer_) observer_->Committed();
      Saved();
      return true;
    }
    HandleFailure(rc, "saving a change of several values", true);
  } else {
    Log::Error("[prefs] a change of several values is not saved; none of its values are kept");
  }
  if (sqlite3_get_autocommit(db_) == 0) Exec(db_, "ROLLBACK");
  batchFailed_ = false;
  if (observer_) observer_->RolledBack();
  return false;
}

// Runs one write statement; outside a batch it is its own commit.
bool PrefsStore::Step(sqlite3_stmt* stmt, std::string_view what) {
  const int rc = sqlite3_step(stmt);
  Rewind(stmt);
  if (rc == SQLITE_DONE) {
    if (batchDepth_ == 0) {
      if (observer_) observer_->Committed();
      Saved();
    }
    return true;
  }
  if (batchDepth_ > 0) batchFailed_ = true;
  HandleFailure(rc, what, true);
  if (batchDepth_ == 0 && observer_) observer_->RolledBack();
  return false;
}

template <class BindValue>
bool PrefsStore::Write(std::string_view key, Kind kind, std::string_view valueText, BindValue bindValue) {
  // A retry goes to the fresh file when the old one turned out damaged.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!upsert_) break;
    if (observer_) observer_->BeforeWrite(key, KindName(int(kind)), valueText);
    BindText(upsert_, 1, key);
    sqlite3_bind_text(upsert_, 2, KindName(int(kind)), -1, SQLITE_STATIC);
    bindValue(upsert_, 3);
    const int generation = generation_;
    if (Step(upsert_, Cat("writing \"", key, "\""))) {
      if (!unusable_.empty()) unusable_.erase(std::string(key));
      return true;
    }
    if (generation_ == generation || batchDepth_ > 0) break;
  }
  return false;
}

bool PrefsStore::SetInt(std::string_view key, int value) {
  return Write(key, Kind::Int, std::to_string(value),
               [value](sqlite3_stmt* s, int i) { sqlite3_bind_int64(s, i, value); });
}

bool PrefsStore::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    // SQLite turns NaN into NULL, which the table refuses.
    Log::Warning(Cat("[prefs] not storing NaN for \"", key, "\""));
    return false;
  }
  return Write(key, Kind::Float, FloatText(double(value)),
               [value](sqlite3_stmt* s, int i) { sqlite3_bind_double(s, i, double(value)); });
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
  return Write(key, Kind::Text, value, [value](sqlite3_stmt* s, int i) { BindText(s, i, value); });
}

bool PrefsStore::RunDelete(sqlite3_stmt* stmt, std::string_view key, std::string_view what) {
  if (!stmt) return false;
  if (observer_) observer_->BeforeWrite(key, "delete", {});
  if (sqlite3_bind_parameter_count(stmt) > 0) BindText(stmt, 1, key);
  if (!Step(stmt, what)) return false;
  if (key == "*")
    unusable_.clear();
  else
    unusable_.erase(std::string(key));
  return true;
}

bool PrefsStore::DeleteKey(std::string_view key) { return RunDelete(delete_, key, Cat("deleting \"", key, "\"")); }

bool PrefsStore::DeleteAll() { return RunDelete(deleteAll_, "*", "deleting every key"); }

}  // namespace engine
