// Web requests that never hold up a frame. Only http and https are spoken, also after a redirect, and certificates are
// checked. A routine starts a request and waits until it is done:
//
//   WebRequest request = Http::Fetch(url);
//   while (!request.IsDone()) co_await NextFrame();
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/service.h"

namespace dusk {

struct HttpRequest {
  enum class Method { Get, Post };

  std::string url;
  Method method = Method::Get;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  bool chunked = false;
  float timeoutSeconds = 15;
  std::size_t maxResponseBytes = 1 << 20;
};

struct HttpResponse {
  int status = 0;
  std::string body;
  std::string error;  // Why no answer arrived, without the address; empty when one did, whatever its status.

  bool IsNetworkError() const { return !error.empty(); }
  bool IsSuccess() const { return error.empty() && status >= 200 && status < 300; }
};

struct HttpExchange {
  HttpRequest request;
  HttpResponse response;
  bool done = false;
};

// A request on its way. It runs to its end even when the handle is dropped.
class WebRequest {
 public:
  explicit WebRequest(std::shared_ptr<const HttpExchange> exchange) : exchange_(std::move(exchange)) {}

  bool IsDone() const { return exchange_->done; }
  const HttpResponse& Response() const { return exchange_->response; }

 private:
  std::shared_ptr<const HttpExchange> exchange_;
};

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  virtual void Start(std::shared_ptr<HttpExchange> exchange) = 0;
  // Moves every exchange on without waiting, and marks those that have ended as done.
  virtual void Poll() = 0;
};

// The real network. `caFile` replaces the system's certificate authorities. Nothing is set up until the first request.
std::unique_ptr<HttpTransport> MakeCurlTransport(std::string caFile = {});

class Http : public Service<Http> {
 public:
  // The transport has to outlive the service.
  explicit Http(HttpTransport& transport) : transport_(transport) {}

  static WebRequest Send(HttpRequest request);
  static WebRequest Fetch(std::string url) { return Send({.url = std::move(url)}); }

  void Poll() { transport_.Poll(); }

 private:
  HttpTransport& transport_;
};

}  // namespace dusk
