// A real window for timing frames: off screen, the driver does not finish them. Without a display, use xvfb-run.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace dusk {

// None, with the benchmark skipped, when there is no display.
inline std::unique_ptr<Window> OpenBenchWindow(benchmark::State& state) {
  try {
    return std::make_unique<Window>(WindowOptions{.title = "Benchmark", .vsync = false});
  } catch (const std::runtime_error& error) {
    state.SkipWithError(error.what());
    return nullptr;
  }
}

inline void ShowFrame(Window& window) {
  Renderer::Get().Draw(window);
  window.Present();
  window.Finish();
}

}  // namespace dusk
