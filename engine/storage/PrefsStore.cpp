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

// Codes that say the file itself is unusable, as opposed to busy, read-only or out of space.
bool MeansDamaged(int code) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_SCHEMA:
      return true;
    default:
      return false;
  }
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

// Reads the schema and checks it is either empty or exactly the prefs table.
// Returns SQLITE_OK, an SQLite error code, or SQLITE_SCHEMA for a foreign schema.
int CheckSchema(sqlite3* db, bool& empty) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT type, name FROM sqlite_master", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  bool hasPrefs = false, foreign = false;
  empty = true;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    empty = false;
    std::string type = ColumnText(stmt, 0), name = ColumnText(stmt, 1);
    if (type == "table" && name == "prefs")
      hasPrefs = true;
    else if (!(type == "index" && name == "sqlite_autoindex_prefs_1"))
      foreign = true;
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) return rc;
  if (empty) return SQLITE_OK;
  if (foreign || !hasPrefs) return SQLITE_SCHEMA;

  std::vector<Column> columns;
  rc = sqlite3_prepare_v2(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs')", -1, &stmt,
                          nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
    columns.push_back({ColumnText(stmt, 0), ColumnText(stmt, 1), sqlite3_column_int(stmt, 2),
                       sqlite3_column_int(stmt, 3)});
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) return rc;
  return columns == ExpectedColumns() ? SQLITE_OK : SQLITE_SCHEMA;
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
    Log::Error(Cat("[prefs] cannot create the data folder ", dataDir.string(), ": ", ec.message(),
                   "; preferences are kept in memory for this session"));
    OpenFallbackInMemory();
    return false;
  }

  OpenResult result = OpenDatabase(path_.string());
  if (result == OpenResult::Damaged && MoveAside()) result = OpenDatabase(path_.string());
  if (result == OpenResult::Ok) return true;

  Log::Error(Cat("[prefs] cannot use ", path_.string(), "; preferences are kept in memory for this session"));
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

PrefsStore::OpenResult PrefsStore::OpenDatabase(const std::string& target) {
  const bool onDisk = target != ":memory:";
  int rc = sqlite3_open_v2(target.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::string message;
  if (rc == SQLITE_OK && onDisk && sqlite3_db_readonly(db_, "main") == 1) {
    rc = SQLITE_READONLY;
    message = "the file is read-only";
  }
  if (rc == SQLITE_OK) {
    sqlite3_extended_result_codes(db_, 1);
    // Another running copy of the game may hold the lock for a moment.
    sqlite3_busy_timeout(db_, 2000);
    bool empty = true;
    rc = CheckSchema(db_, empty);
    if (rc == SQLITE_OK && !empty) rc = QuickCheck(db_);
    if (rc == SQLITE_SCHEMA) message = "its tables are not the preference table";
    if (rc == SQLITE_OK && !Configure(onDisk)) rc = sqlite3_extended_errcode(db_);
    if (rc == SQLITE_OK && empty) rc = Exec(db_, kCreateTable);
    if (rc == SQLITE_OK && !Prepare()) rc = sqlite3_extended_errcode(db_);
  }
  if (rc == SQLITE_OK) {
    ++generation_;
    return OpenResult::Ok;
  }

  if (message.empty()) message = db_ && sqlite3_errcode(db_) != SQLITE_OK ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  FinalizeStatements();
  if (db_) {
    // Leave a damaged file's bytes exactly as they were found.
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
  Log::Error(Cat("[prefs] cannot open ", target, ": ", message));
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
  FinalizeStatements();
  if (db_) {
    sqlite3_close(db_);
    db_ = nullptr;
  }
  path_.clear();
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

void PrefsStore::HandleFailure(int code, std::string_view what) {
  Log::Error(Cat("[prefs] ", what, " failed: ", db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code)));
  const int primary = code & 0xff;
  if (recovering_ || path_.empty() || (primary != SQLITE_CORRUPT && primary != SQLITE_NOTADB)) return;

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

bool PrefsStore::Find(std::string_view key, Kind kind) {
  if (!select_) return false;
  BindText(select_, 1, key);
  const int rc = sqlite3_step(select_);
  if (rc == SQLITE_ROW) {
    const int type = sqlite3_column_type(select_, 1);
    const bool typeFits = kind == Kind::Int     ? type == SQLITE_INTEGER
                          : kind == Kind::Float ? type == SQLITE_FLOAT || type == SQLITE_INTEGER
                                                : type == SQLITE_TEXT || type == SQLITE_BLOB;
    if (typeFits && ColumnText(select_, 0) == KindName(int(kind))) return true;
  }
  Rewind(select_);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) HandleFailure(rc, Cat("reading \"", key, "\""));
  return false;
}

int PrefsStore::GetInt(std::string_view key, int def) {
  if (!Find(key, Kind::Int)) return def;
  const sqlite3_int64 value = sqlite3_column_int64(select_, 1);
  Rewind(select_);
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return def;
  return int(value);
}

float PrefsStore::GetFloat(std::string_view key, float def) {
  if (!Find(key, Kind::Float)) return def;
  const double value = sqlite3_column_double(select_, 1);
  Rewind(select_);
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
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) HandleFailure(rc, Cat("reading \"", key, "\""));
  return rc == SQLITE_ROW;
}

template <class BindValue>
bool PrefsStore::Write(std::string_view key, Kind kind, BindValue bindValue) {
  // A retry goes to the fresh file when the old one turned out damaged.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!upsert_) break;
    BindText(upsert_, 1, key);
    sqlite3_bind_text(upsert_, 2, KindName(int(kind)), -1, SQLITE_STATIC);
    bindValue(upsert_, 3);
    const int rc = sqlite3_step(upsert_);
    Rewind(upsert_);
    if (rc == SQLITE_DONE) return true;
    const int generation = generation_;
    HandleFailure(rc, Cat("writing \"", key, "\""));
    if (generation_ == generation) break;
  }
  return false;
}

bool PrefsStore::SetInt(std::string_view key, int value) {
  return Write(key, Kind::Int, [value](sqlite3_stmt* s, int i) { sqlite3_bind_int64(s, i, value); });
}

bool PrefsStore::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    // SQLite turns NaN into NULL, which the table refuses.
    Log::Warning(Cat("[prefs] not storing NaN for \"", key, "\""));
    return false;
  }
  return Write(key, Kind::Float, [value](sqlite3_stmt* s, int i) { sqlite3_bind_double(s, i, double(value)); });
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
  return Write(key, Kind::Text, [value](sqlite3_stmt* s, int i) { BindText(s, i, value); });
}

bool PrefsStore::RunDelete(sqlite3_stmt* stmt, std::string_view key, std::string_view what) {
  if (!stmt) return false;
  if (sqlite3_bind_parameter_count(stmt) > 0) BindText(stmt, 1, key);
  const int rc = sqlite3_step(stmt);
  Rewind(stmt);
  if (rc == SQLITE_DONE) return true;
  HandleFailure(rc, what);
  return false;
}

bool PrefsStore::DeleteKey(std::string_view key) { return RunDelete(delete_, key, Cat("deleting \"", key, "\"")); }

bool PrefsStore::DeleteAll() { return RunDelete(deleteAll_, {}, "deleting every key"); }

}  // namespace engine
