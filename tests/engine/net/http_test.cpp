/*
 * Sends real requests through the curl transport to a server on this machine. Sending returns at
 * once with a handle, and the handle completes only as Http is polled. A status such as 503 is an
 * ordinary answer, whereas a failed or refused transfer sets the error and leaves the body empty.
 */
#include "engine/net/http.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "support/loopback_server.h"

namespace dusk {
namespace {

using testing::HasSubstr;

class HttpTest : public testing::Test {
 protected:
  HttpResponse Await(const WebRequest& request) {
    // Without Poll the request would never finish; the short sleep keeps the loop from spinning.
    while (!request.IsDone()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      http.Poll();
    }
    return request.Response();
  }

  LoopbackServer server;
  // The transport accepts the server's certificate through this file. It is declared before http,
  // which refers to it, and so is destroyed after it.
  std::unique_ptr<HttpTransport> transport = MakeCurlTransport(server.CaFile());
  Http http{*transport};
};

TEST_F(HttpTest, PostsTheExactBodyAndHeadersAndTakesAnErrorStatusAsAnAnswer) {
  server.Serve("/log", {.body = "busy", .status = 503});
  // The explicit length keeps the zero byte, at which a C string would end.
  const std::string body("a\0b", 3);
  const HttpResponse response = Await(Http::Send({.url = server.Url("/log?key=1"),
                                                  .method = HttpRequest::Method::Post,
                                                  .headers = {{"Content-Type", "application/json"}},
                                                  .body = body,
                                                  .chunked = true}));
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.status, 503);
  EXPECT_EQ(response.body, "busy");
  EXPECT_FALSE(response.IsSuccess());

  const LoopbackServer::Request seen = server.Requests().at(0);
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.target, "/log?key=1");
  EXPECT_EQ(seen.body, body);
  EXPECT_EQ(seen.headers.at("Content-Type"), "application/json");
  EXPECT_EQ(seen.headers.at("Transfer-Encoding"), "chunked");
}

TEST_F(HttpTest, AServerThatHangsHoldsUpNeitherOtherRequestsNorTheEndOfTheGame) {
  server.Serve("/hang", {.hang = true});
  server.Serve("/old", {.status = 302, .location = "/feed"});
  server.Serve("/feed", {.body = "news"});
  // This request is still open when the test ends, so tearing down must not wait for its hour to
  // pass.
  const WebRequest hanging = Http::Send({.url = server.Url("/hang"), .timeoutSeconds = 3600});
  // The redirect's relative location is resolved against the server and followed.
  EXPECT_EQ(Await(Http::Fetch(server.Url("/old"))).body, "news");
  EXPECT_THAT(Await(Http::Send({.url = server.Url("/hang"), .timeoutSeconds = 0.1f})).error, HasSubstr("Timeout"));
  EXPECT_FALSE(hanging.IsDone());
}

TEST_F(HttpTest, RefusesWhatIsUnsafeOrUnreachable) {
  const LoopbackServer stranger;
  const LoopbackServer plain(LoopbackServer::Scheme::Http);
  // The temporary server is gone at the end of this line, so nothing listens at its address any
  // more.
  const std::string closed = LoopbackServer().Url();
  // One byte more than the request for it allows.
  server.Serve("/big", {.body = std::string(101, 'x')});
  server.Serve("/to-file", {.status = 302, .location = "file://" + server.CaFile()});
  server.Serve("/to-plain", {.status = 302, .location = plain.Url()});
  server.Serve("/loop", {.status = 302, .location = "/loop"});

  // Besides addresses with no usable server, these cover redirects that leave https or never end,
  // and a header value whose line break would add a second header.
  const HttpRequest requests[] = {
      {.url = ""},
      {.url = closed},
      {.url = stranger.Url()},
      {.url = "file://" + server.CaFile()},
      {.url = server.Url("/to-file")},
      {.url = server.Url("/to-plain")},
      {.url = server.Url("/loop")},
      {.url = server.Url("/big"), .maxResponseBytes = 100},
      {.url = server.Url(), .headers = {{"Accept", "x\r\nHost: elsewhere"}}},
  };
  for (const HttpRequest& request : requests) {
    const HttpResponse response = Await(Http::Send(request));
    EXPECT_TRUE(response.IsNetworkError()) << request.url;
    EXPECT_EQ(response.body, "") << request.url;
  }
  // The unknown certificate and the plain redirect were turned down before any request reached
  // those servers.
  EXPECT_TRUE(stranger.Requests().empty());
  EXPECT_TRUE(plain.Requests().empty());
}

}  // namespace
}  // namespace dusk
