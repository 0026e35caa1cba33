/*
 * Sends each log entry to standard error and then to a list of registered callbacks. The level
 * helpers funnel into Write, which builds one entry for both outputs. The sink list and its id
 * counter sit in one process-wide state behind a mutex, while the standard error switch is atomic
 * and read without it. LogCapture is itself a sink: it registers on construction, unregisters on
 * destruction and guards its own entries with a second mutex.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int next_id = 1;
  std::atomic<bool> to_stderr{true};
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  LogEntry entry{level, std::string(text)};
  if (s.to_stderr) {
    const char* mark = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warning] " : "";
    std::fprintf(stderr, "%s%s\n", mark, entry.text.c_str());
  }
  // The sinks are copied under the lock and called after it is released. The mutex is not
  // recursive, so a sink that added or removed a sink would otherwise deadlock.
  std::vector<Sink> sinks;
  {
    std::lock_guard lock(s.mutex);
    for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
  }
  for (auto& sink : sinks) sink(entry);
}

int Log::AddSink(Sink sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  int id = s.next_id++;
  s.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Ids count up from 1 and are not reused, so an unknown or already removed id matches nothing.
  std::erase_if(s.sinks, [id](auto& p) { return p.first == id; });
}

void Log::SetStderrEnabled(bool enabled) { State().to_stderr = enabled; }
bool Log::StderrEnabled() { return State().to_stderr; }

LogCapture::LogCapture() {
  id_ = Log::AddSink([this](const LogEntry& e) {
    std::lock_guard lock(mutex_);
    entries_.push_back(e);
  });
}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  std::lock_guard lock(mutex_);
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.level == level && e.text.find(text) != std::string::npos;
  });
}

// Counts entries, not occurrences: an entry "aa" adds one for "a". An empty text matches every
// entry.
int LogCapture::Count(std::string_view text) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.text.find(text) != std::string::npos;
  }));
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace engine
