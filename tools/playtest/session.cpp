/*
 * Runs one game engine frame by frame on the run's virtual clock. Play and PlayUntil advance it
 * through Step, which moves the clock, steps the engine, takes measures, keeps the journal and
 * draws if there is a window. Log entries arrive through Hear, which only collects errors;
 * FailOnErrors throws them later, outside the engine's own calls. Frame counts also go to the
 * memory shared with the parent process, which still has them if this one is killed.
 */
#include "playtest/session.h"

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>

#include "playtest/memory_use.h"
#include "playtest/paced_transport.h"
#include "playtest/run.h"

namespace dusk::playtest {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr size_t kShownErrors = 8;

double MillisecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

std::string Percentiles(std::string_view name, std::vector<double> samples) {
  std::ranges::sort(samples);
  // The index is rounded down: of 10 sorted samples, 50 gives index 4, 99 gives index 8 and 100
  // the last. No samples give 0.
  const auto at = [&](size_t percent) { return samples.empty() ? 0 : samples[(samples.size() - 1) * percent / 100]; };
  return fmt::format(R"("{0}_p50": {1:.3f}, "{0}_p99": {2:.3f}, "{0}_max": {3:.3f})", name, at(50), at(99), at(100));
}

// SIGKILL cannot be caught, so the game gets no chance to save or clean up.
void SendKillAfter(int microseconds) {
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGKILL;
  // A delay of zero would disarm the timer instead of firing at once, hence at least 1. The
  // product is taken in 64 bits, as an int would overflow after about two seconds.
  const std::int64_t nanoseconds = std::max(microseconds, 1) * std::int64_t{1000};
  // Split into seconds and the rest: 1,500,000 microseconds become 1 s and 500,000,000 ns.
  const itimerspec delay{.it_value = {nanoseconds / std::nano::den, nanoseconds % std::nano::den}};
  timer_t timer{};
  if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0) {
    throw Failure("cannot set a timer");
  }
}

}  // namespace

// Rounds to the nearest frame, so a very short time can be no frame at all.
int FramesIn(double seconds) { return RoundToInt(seconds / Time::kStepSeconds); }

std::string StoreAsJson() {
  JsonWriter json;
  for (const auto& [key, value] : Prefs::Get().All()) {
    if (const int* number = std::get_if<int>(&value)) json.Add(key, *number);
    if (const float* number = std::get_if<float>(&value)) json.AddNumber(key, *number);
    if (const auto* text = std::get_if<std::string>(&value)) json.Add(key, *text);
  }
  return json.Text();
}

Session::Session(Run& run) : run_(run), network_(std::make_unique<PacedTransport>(run.options.config.caFile)) {
  const Options& options = run.options;
  device_.info = ParseLocale(options.language);
  if (options.window) {
    window_ = std::make_unique<Window>(
        WindowOptions{.title = "playtest", .width = options.width, .height = options.height, .vsync = false});
  }
  // Counting the launch here gives each one its own seed: with seed 1 the first gets 1 and the
  // second 2. The engine is given pointers to the clock, device and transport, so they must
  // outlive it.
  engine_ = options.launch({.seed = options.seed + run.launches++,
                            .width = options.width,
                            .height = options.height,
                            .profileDir = options.profileDir,
                            .config = options.config,
                            .clock = &run.clock,
                            .device = &device_,
                            .http = network_.get()});
  outerSink_ = Log::SetSink([this](const LogEntry& entry) { Hear(entry); });
  // What was logged during the launch came before the sink was set, so it is taken from the
  // history.
  for (const LogEntry& early : Log::History()) Hear(early);
}

Session::~Session() {
  // The engine goes first, while the sink and all it was given still exist.
  engine_.reset();
  Log::SetSink(outerSink_);
}

void Session::Hear(const LogEntry& entry) {
  if (run_.options.verbose) fmt::print(stderr, "log: {}\n", entry.text);
  const auto allows = [&](const std::string& text) { return entry.text.find(text) != std::string::npos; };
  if (entry.level != LogLevel::Error || std::ranges::any_of(run_.allowedErrors, allows)) return;
  // A repeated error is kept once, and those beyond the first eight are dropped.
  if (errors_.size() < kShownErrors && std::ranges::count(errors_, entry.text) == 0) errors_.push_back(entry.text);
}

void Session::FailOnErrors() {
  if (errors_.empty()) return;
  // The list is emptied as it is thrown, so an error is not reported a second time.
  throw Failure(fmt::format("the game logged: {}", fmt::join(std::exchange(errors_, {}), "\n  and: ")));
}

void Session::Step() {
  if (engine_->HasQuit()) throw Failure("the game has closed itself");
  run_.clock.AdvanceFrame();
  // Written before the engine's step, and `framesEnded` after it: a kill inside frame 120 leaves
  // 120 begun and 119 ended.
  run_.shared->framesBegun = ++frames_;
  // Set just before the engine's step, so that the delay runs from the start of the frame.
  if (frames_ == doom_.frame) SendKillAfter(doom_.microseconds);
  const int scenesBefore = Scenes::LoadCount();
  const auto start = Stopwatch::now();
  engine_->Step();
  run_.shared->framesEnded = frames_;
  measures_.stepMs.push_back(MillisecondsSince(start));
  if (Scenes::LoadCount() != scenesBefore)
    measures_.sceneMsMax = std::max(measures_.sceneMsMax, measures_.stepMs.back());
  // Comes before the closing below, so that a change made in the last frame is still printed.
  if (journalled_ && *journalled_ != Prefs::Get().All()) WriteJournal();
  // EndScript does not return, so nothing after this touches the engine that Quit has destroyed.
  if (frames_ == closingFrame_) {
    Quit();
    run_.EndScript();
  }

  if (window_) {
    Renderer::Get().Draw(*window_);
    window_->Present();
    window_->Finish();
    // Counted from the same start as the engine's step, so it covers stepping and drawing
    // together.
    measures_.frameMs.push_back(MillisecondsSince(start));
    measures_.drawCallsMax = std::max(measures_.drawCallsMax, window_->DrawCalls());
    measures_.sceneShrunk += window_->SceneShare() < 1;
    measures_.textureBytesMax = std::max(measures_.textureBytesMax, window_->TextureBytes());
    for (const WindowEvent& event : window_->PollEvents()) {
      if (event.type == WindowEvent::Type::Quit) throw Failure("the window was closed");
    }
  }
  // Comes last, so that errors logged while drawing fail this same step.
  FailOnErrors();
}

void Session::Play(double seconds) {
  for (int frames = FramesIn(seconds); frames > 0; --frames) Step();
}

bool Session::PlayUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is also tried after the last frame: two frames allow three looks, and none still
  // allow one.
  for (int framesLeft = FramesIn(seconds); !condition(); Step()) {
    if (framesLeft-- <= 0) return false;
  }
  return true;
}

void Session::SetPaused(bool paused) { engine_->SetPaused(paused); }

void Session::Quit() {
  engine_->Quit();
  // Destroyed before the check, so that errors logged on the way down count too.
  engine_.reset();
  FailOnErrors();
}

void Session::StartJournal() { WriteJournal(); }

void Session::WriteJournal() {
  // Having a value here is what turns the journal on in Step, and it is what the next frame's
  // store is compared with.
  journalled_ = Prefs::Get().All();
  const double stepMs = measures_.stepMs.empty() ? 0 : measures_.stepMs.back();
  fmt::print("{{\"frame\":{},\"step_ms\":{:.3f},\"store\":{}}}\n", frames_, stepMs, StoreAsJson());
}

void Session::SavePng(const std::string& path) {
  // Made absolute first, because a bare file name has no parent directory to create.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  if (!Renderer::Get().SavePng(path, window_.get())) throw Failure("cannot write " + path);
}

std::string Session::TakeStats() {
  const std::int64_t commits = Prefs::Get().CommitCount();
  // Starts the next span with empty measures and the present commit count, so the following call
  // reports only what came after this one.
  const Measures taken = std::exchange(measures_, {.commitsBefore = commits});
  std::string members = fmt::format(
      R"("frames": {}, {}, "scene_ms_max": {:.1f}, "objects": {}, "store_commits": {}, "rss_mb": {:.1f}, "peak_rss_mb": {:.1f})",
      taken.stepMs.size(), Percentiles("step_ms", taken.stepMs), taken.sceneMsMax, World::Get().ObjectCount(),
      commits - taken.commitsBefore, ResidentMegabytes(), PeakResidentMegabytes());
  if (window_) {
    // The shift by 20 turns bytes into whole megabytes, rounded down: 3,670,016 bytes are shown as
    // 3.
    members += fmt::format(R"(, {}, "draw_calls_max": {}, "texture_mb_max": {}, "scene_shrunk": {})",
                           Percentiles("frame_ms", taken.frameMs), taken.drawCallsMax, taken.textureBytesMax >> 20,
                           taken.sceneShrunk);
  }
  return "{" + members + "}";
}

}  // namespace dusk::playtest
