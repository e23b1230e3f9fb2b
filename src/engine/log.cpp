/*
 * Holds one log state for the whole process: each entry is counted if it is an error, stored in
 * the bounded history, and then shown to the sink.
 */
#include "engine/log.h"

#include <cstdio>
#include <utility>

namespace dusk {
namespace {

constexpr std::size_t kHistoryLength = 200;

void PrintProblems(const LogEntry& entry) {
  if (entry.level < LogLevel::Warning) return;
  fmt::print(stderr, "{}: {}\n", entry.level == LogLevel::Error ? "error" : "warning", entry.text);
}

struct LogState {
  std::deque<LogEntry> history;
  Log::Sink sink = PrintProblems;
  int errorCount = 0;
};

// Built on first use, so logging already works while other static objects are being constructed.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string text) {
  LogState& state = State();
  if (level == LogLevel::Error) ++state.errorCount;
  if (state.history.size() == kHistoryLength) state.history.pop_front();
  state.history.push_back({level, std::move(text)});
  // An empty sink silences the output, while history and error count carry on.
  if (state.sink) state.sink(state.history.back());
}

Log::Sink Log::SetSink(Sink sink) { return std::exchange(State().sink, std::move(sink)); }

const std::deque<LogEntry>& Log::History() { return State().history; }

void Log::ClearHistory() { State().history.clear(); }

int Log::ErrorCount() { return State().errorCount; }

}  // namespace dusk
