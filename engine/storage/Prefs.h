#pragma once
// The game's preference calls: typed reads with a default and immediate writes, routed to the
// store the engine opened. Without a store, reads give their defaults and writes are dropped
// (with one warning until a store is set).

#include <string>
#include <string_view>

namespace engine {

class PrefsStore;

class Prefs {
 public:
  static int GetInt(std::string_view key, int def = 0);
  static float GetFloat(std::string_view key, float def = 0.0f);
  static std::string GetString(std::string_view key, std::string_view def = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  // The last read of key found a stored row of another kind or out of range (reported once by
  // the store) and gave the default; the row is kept until a write replaces it.
  static bool HoldsUnusable(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Every write is already committed; kept for the game's habit of saving after a change.
  static void Save() {}

  // Values that belong together: every write made while a Batch lives lands in one transaction,
  // all of them or none. Batches inside a batch join it.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    PrefsStore* store_;
  };

  // The engine owns the store; nullptr detaches it.
  static void SetStore(PrefsStore* store);
  static PrefsStore* Store();
};

}  // namespace engine
