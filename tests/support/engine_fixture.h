// A headless engine for one test. Any error that the test logs and does not claim fails it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"

namespace dusk {

class EngineTest : public testing::Test {
 protected:
  explicit EngineTest(EngineOptions options = {}) : engine(std::move(options)) {
    outerSink_ = Log::SetSink([this](const LogEntry& entry) {
      if (entry.level == LogLevel::Error) errors_.push_back(entry.text);
    });
  }
  ~EngineTest() override {
    for (const std::string& error : errors_) ADD_FAILURE() << "logged: " << error;
    Log::SetSink(outerSink_);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step();
  }
  void Play(float seconds) { Frames(RoundToInt(seconds / Time::kStepSeconds)); }
  // Whether an error containing the text was logged; such errors then count as expected.
  bool ClaimError(std::string_view text) {
    return std::erase_if(errors_, [&](const std::string& error) { return error.find(text) != std::string::npos; }) > 0;
  }

  Engine engine;

 private:
  Log::Sink outerSink_;
  std::vector<std::string> errors_;
};

}  // namespace dusk
