/*
 * Puts the request into one exchange that the transport and the returned handle share, so the
 * handle sees the outcome.
 */
#include "engine/net/http.h"

namespace dusk {

WebRequest Http::Send(HttpRequest request) {
  auto exchange = std::make_shared<HttpExchange>(HttpExchange{.request = std::move(request)});
  Get().transport_.Start(exchange);
  return WebRequest(std::move(exchange));
}

}  // namespace dusk
