#pragma once
// The engine's log: one line per entry on standard error, warnings and errors marked.
// Tests attach a capture sink to read what the game logged.

#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Returns an id for RemoveSink. Sinks are called on the thread that logged.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Standard error output is on by default; tests quieten it.
  static void SetStderrEnabled(bool enabled);
  static bool StderrEnabled();
};

// Collects every entry logged while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> Entries() const;
  // True when some entry (of the level, if given) contains the text.
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  int Count(std::string_view text) const;
  void Clear();

 private:
  int id_;
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
};

// Joins any streamable values into one string: Cat("coins ", 5) == "coins 5".
template <class... Args>
std::string Cat(const Args&... args) {
  std::ostringstream out;
  (out << ... << args);
  return out.str();
}

}  // namespace engine
