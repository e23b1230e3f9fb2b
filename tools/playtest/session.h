// One run of the game, from its launch to its end, stepped by the script. Any error that the game logs, unless the
// script allows it, makes the step fail.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/platform/window.h"
#include "playtest/options.h"

namespace dusk::playtest {

struct Run;

int FramesIn(double seconds);
// Everything that the store holds, as one line of JSON.
std::string StoreAsJson();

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

  // From here on, prints the store after each frame that changed it.
  void StartJournal();
  // Has the system kill the process, that long after that frame of the session has begun.
  void KillLater(std::int64_t frame, int microseconds) { doom_ = {frame, microseconds}; }
  // Quits the game at the end of that frame of the session, and ends the script there.
  void CloseAfter(std::int64_t frame) { closingFrame_ = frame; }

  void SavePng(const std::string& path);
  // One line of JSON on the frames since the last call.
  std::string TakeStats();

 private:
  struct Measures {
    std::vector<double> stepMs;
    std::vector<double> frameMs;
    double sceneMsMax = 0;
    int drawCallsMax = 0;
    int sceneShrunk = 0;  // frames whose scene was drawn below its full size
    std::size_t textureBytesMax = 0;
    std::int64_t commitsBefore = 0;
  };

  struct Doom {
    std::int64_t frame = -1;
    int microseconds = 0;
  };

  void Hear(const LogEntry& entry);
  void WriteJournal();

  Run& run_;
  RecordingDevice device_;
  std::unique_ptr<HttpTransport> network_;
  std::vector<std::string> errors_;
  Log::Sink outerSink_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Engine> engine_;
  Measures measures_;
  std::int64_t frames_ = 0;
  std::optional<Prefs::Values> journalled_;
  Doom doom_;
  std::int64_t closingFrame_ = -1;
};

}  // namespace dusk::playtest
