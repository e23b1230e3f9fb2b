// The game's services on a headless engine, with every address pointing at a server on this machine.
#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <random>
#include <thread>

#include "scenes/shared/persistent_objects.h"
#include "scenes/shared/services/services.h"
#include "services/ks_interface.h"
#include "support/engine_fixture.h"
#include "support/loopback_server.h"

namespace dusk {

// The server is a base listed before EngineTest because bases are built in that order and the
// engine's options need the server's address. As a member it would not exist yet. It also outlives
// the engine, since destruction runs the other way.
struct ServerFirst {
  LoopbackServer server;
};

class ServicesTest : protected ServerFirst, public EngineTest {
 protected:
  static constexpr std::string_view kApiKey = "0123456789abcdef0123456789abcdef";

  // In `services`, "@" stands for the server's address.
  explicit ServicesTest(std::string services = "{}", bool trustsServer = true)
      : EngineTest(Options(server, std::move(services), trustsServer)) {
    // Logged searches the whole history, so clearing it here keeps entries from before the test
    // out of its counts.
    Log::ClearHistory();
  }

  static std::string Logging() {
    // The doubled braces are fmt's escapes for single ones. Only the lone pair after apikey= takes
    // the key, and the "@" stays in place for Options to replace.
    return fmt::format(R"({{"loggingUrls":{{"org.duskraiders.game":"@/?apikey={}"}}}})", kApiKey);
  }
  // Dereferences the current facade at once, so one has to exist; the tests that use it call
  // Launch first.
  static KS_Interface& Facade() { return *KS_Interface::Current; }

  void Launch() {
    AddServices();
    AddLocalizeManager();
    AddProfile();
    Frames(2);
  }

  // Plays in real time, which the network needs.
  bool PlayUntil(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition() && std::chrono::steady_clock::now() < limit) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frames(1);
    }
    // Asked once more after the loop, so a condition met by the very last frame still counts.
    return condition();
  }

  static int Logged(std::string_view text) {
    const auto contains = [&](const LogEntry& entry) { return entry.text.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(Log::History(), contains));
  }

  // Calls `read` with damaged copies of a sound input: bytes changed, runs dropped or repeated, the end cut off.
  static void WithMutations(const std::string& sound, const std::function<void(const std::string&)>& read) {
    // The fixed seed makes a run draw the same 2000 copies each time, so a failure can be
    // repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
      std::string text = sound;
      // Makes one to three edits, and stops early on an empty text because the remainder by a size
      // of zero is undefined.
      for (unsigned edits = 1 + random() % 3; edits > 0 && !text.empty(); --edits) {
        const std::size_t at = random() % text.size();
        switch (random() % 4) {
          case 0: text[at] = static_cast<char>(random()); break;
          case 1: text.erase(at, random() % 12); break;
          case 2: text.insert(at, text.substr(random() % text.size(), random() % 24)); break;
          // The factor is 0 or 1. With 100 characters and a position of 40, the text is cut to 40
          // or stays at 100.
          default: text.resize(at + (text.size() - at) * (random() % 2));
        }
      }
      read(text);
    }
  }

 private:
  static EngineOptions Options(const LoopbackServer& server, std::string services, bool trustsServer) {
    // Each search starts from the front again, so the loop ends only because the address itself
    // contains no "@".
    for (std::size_t at; (at = services.find('@')) != std::string::npos;) services.replace(at, 1, server.Url(""));
    EngineOptions options;
    options.config.services = Json::Parse(services);
    // Without trust the option stays unset, and the engine is not told of the server's certificate
    // authority.
    if (trustsServer) options.config.caFile = server.CaFile();
    return options;
  }
};

}  // namespace dusk
