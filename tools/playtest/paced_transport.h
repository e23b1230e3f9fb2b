// The real network, which knows nothing of virtual time. While a request is under way a frame lasts as long as a real
// one, so that a script's patience does not run out in the blink of an eye.
#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/net/http.h"
#include "engine/time/time.h"

namespace dusk::playtest {

class PacedTransport final : public HttpTransport {
 public:
  explicit PacedTransport(std::string caFile) : network_(MakeCurlTransport(std::move(caFile))) {}

  void Start(std::shared_ptr<HttpExchange> exchange) override {
    underWay_.push_back(exchange);
    network_->Start(std::move(exchange));
  }

  void Poll() override {
    const auto frameEnd = std::chrono::steady_clock::now() + std::chrono::duration<double>(Time::kStepSeconds);
    while (true) {
      network_->Poll();
      std::erase_if(underWay_, [](const auto& exchange) { return exchange.expired() || exchange.lock()->done; });
      if (underWay_.empty() || std::chrono::steady_clock::now() >= frameEnd) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

 private:
  std::unique_ptr<HttpTransport> network_;
  std::vector<std::weak_ptr<HttpExchange>> underWay_;
};

}  // namespace dusk::playtest
