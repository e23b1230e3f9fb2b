// One run of the game, from its launch to its end, stepped by the script. Any error that the game logs, unless the script
// allows it, makes the step fail.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/platform/window.h"
#include "playtest/options.h"

namespace dusk::playtest {

struct Run;

int FramesIn(double seconds);

class Session {
 public:
  explicit Session(Run& run);
  ~Session();

  void Step();
  void Play(double seconds);
  // Looks first, then plays a frame at a time. Returns whether the condition came true.
  bool PlayUntil(const std::function<bool()>& condition, double seconds);
  void SetPaused(bool paused);
  // As closing the window does. Only destroying the session is left after this.
  void Quit();
  void FailOnErrors();

  void SavePng(const std::string& path);
  // One line of JSON on the frames since the last call.
  std::string TakeStats();

 private:
  struct Measures {
    std::vector<double> stepMs;
    std::vector<double> frameMs;
    int drawCallsMax = 0;
    std::int64_t commitsBefore = 0;
  };

  void Hear(const LogEntry& entry);

  Run& run_;
  RecordingDevice device_;
  std::unique_ptr<HttpTransport> network_;
  std::vector<std::string> errors_;
  Log::Sink outerSink_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Engine> engine_;
  Measures measures_;
};

}  // namespace dusk::playtest
