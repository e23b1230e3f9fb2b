// The game's log: a bounded history for the in-game viewer, and a sink that decides what reaches the terminal.
// Errors are counted, so that a test or a script can fail on any of them. Main thread only.
#pragma once

#include <fmt/core.h>

#include <deque>
#include <functional>
#include <string>

namespace dusk {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  template <class... Args>
  static void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }
  static void Write(LogLevel level, std::string text);

  // Replaces the sink and returns the one before. The first one prints warnings and errors to stderr.
  static Sink SetSink(Sink sink);
  static const std::deque<LogEntry>& History();
  static void ClearHistory();
  static int ErrorCount();
};

}  // namespace dusk
