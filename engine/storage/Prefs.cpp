/*
 * Forwards preference calls to one process-wide store that is set from outside and not owned here.
 * Reads check the pointer and fall back to the default, while writes and deletes go through
 * WriteTarget, which warns when there is no store.
 */
#include "engine/storage/Prefs.h"

#include "engine/core/Log.h"
#include "engine/storage/PrefsStore.h"

namespace engine {
namespace {

PrefsStore* g_store = nullptr;
// Limits the warning to one per SetStore call, which clears it.
bool g_warnedNoStore = false;

// The store for a write, or nullptr after warning (once) that the write is dropped.
PrefsStore* WriteTarget(std::string_view key) {
  if (!g_store && !g_warnedNoStore) {
    g_warnedNoStore = true;
    Log::Warning(Cat("[prefs] no preference store is open; \"", key, "\" and later writes are not kept"));
  }
  return g_store;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int def) { return g_store ? g_store->GetInt(key, def) : def; }

float Prefs::GetFloat(std::string_view key, float def) { return g_store ? g_store->GetFloat(key, def) : def; }

std::string Prefs::GetString(std::string_view key, std::string_view def) {
  return g_store ? g_store->GetString(key, def) : std::string(def);
}

void Prefs::SetInt(std::string_view key, int value) {
  if (PrefsStore* s = WriteTarget(key)) s->SetInt(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
  if (PrefsStore* s = WriteTarget(key)) s->SetFloat(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  if (PrefsStore* s = WriteTarget(key)) s->SetString(key, value);
}

bool Prefs::HasKey(std::string_view key) { return g_store && g_store->HasKey(key); }

bool Prefs::HoldsUnusable(std::string_view key) { return g_store && g_store->HoldsUnusable(key); }

// Remembers the store so that the destructor ends the batch on the one where it began. A Batch
// made without a store does nothing, even if a store is set during its life.
Prefs::Batch::Batch() : store_(g_store) {
  if (store_) store_->BeginBatch();
}

Prefs::Batch::~Batch() {
  // The store may have been replaced meanwhile (a restart); the old one closed its batch then.
  if (store_ && store_ == g_store) store_->EndBatch();
}

void Prefs::DeleteKey(std::string_view key) {
  if (PrefsStore* s = WriteTarget(key)) s->DeleteKey(key);
}

void Prefs::DeleteAll() {
  // The text only fills the key's place in the warning.
  if (PrefsStore* s = WriteTarget("(every key)")) s->DeleteAll();
}

void Prefs::SetStore(PrefsStore* store) {
  // The previous store is neither closed nor deleted here.
  g_store = store;
  g_warnedNoStore = false;
}

PrefsStore* Prefs::Store() { return g_store; }

}  // namespace engine
