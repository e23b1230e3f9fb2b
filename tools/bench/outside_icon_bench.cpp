// Home while a server hands the more-games button a picture that is slow to decode. Each case plays the way to home and
// then half a minute there, and reports the longest step of that half minute; no step may take 100 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/data/json.h"
#include "playtest/run.h"
#include "support/crafted_pictures.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace dusk {
namespace {

constexpr char kSteps[] = R"(
include tests/play/result/veteran.inc
include tests/play/common/to_home.inc
until KS_Interface.clickMoreGame 20
stats
wait 30
stats
)";

// What the script printed on the standard output, line by line.
std::vector<Json> PlayHome(const std::string& icon) {
  LoopbackServer server;
  server.Serve("/icon", {.body = icon});
  server.Serve("/more_game/files/android.xml",
               {.body = "<moregames><app><link>https://store.example/?id=other</link><icon>" + server.Url("/icon") +
                        "</icon></app></moregames>"});

  playtest::Options options;
  const TempDir profile;
  options.profileDir = profile.Path();
  // With a display the frames are drawn too, and the picture is uploaded.
  options.window = std::getenv("DISPLAY") != nullptr;
  options.config.caFile = server.CaFile();
  options.config.services = Json::Parse(R"({"feedHost":")" + server.Url("") + R"("})");
  std::istringstream text(kSteps);
  const playtest::Script script = playtest::ParseScript(text, DUSK_SOURCE_DIR "/home.play", {});

  std::fflush(stdout);
  const int terminal = dup(STDOUT_FILENO);
  std::FILE* captured = std::tmpfile();
  dup2(fileno(captured), STDOUT_FILENO);
  const bool held = playtest::RunScript(script, options);
  std::fflush(stdout);
  dup2(terminal, STDOUT_FILENO);
  close(terminal);
  if (!held) throw std::runtime_error("the way to home failed");

  std::vector<Json> lines;
  std::rewind(captured);
  for (char line[4096]; std::fgets(line, sizeof line, captured);) lines.push_back(Json::Parse(line));
  std::fclose(captured);
  return lines;
}

void HomeWithOutsideIcon(benchmark::State& state, const std::string& icon) {
  for (auto _ : state) {
    const std::vector<Json> stats = PlayHome(icon);
    state.counters["step_ms_max"] = stats.back()["step_ms_max"].Float();
    state.counters["step_ms_p99"] = stats.back()["step_ms_p99"].Float();
    if (const auto frame = stats.back().Find("frame_ms_max")) state.counters["frame_ms_max"] = frame->Float();
  }
}

BENCHMARK_CAPTURE(HomeWithOutsideIcon, crafted_jpeg_1mb,
                  CraftedJpeg({.side = 2048, .components = 1, .progressive = true, .detailScans = 57000}))
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(HomeWithOutsideIcon, crafted_jpeg_40kb,
                  CraftedJpeg({.side = 2048, .components = 1, .progressive = true, .detailScans = 2000}))
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(HomeWithOutsideIcon, jpeg_2048, CraftedJpeg({.side = 2048}))->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(HomeWithOutsideIcon, png_2048, GradientPng(2048, 2048))->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace dusk
