// A real web server on this machine, for tests. With HTTPS it presents a certificate made on the spot, which a client
// trusts only when it is given `CaFile()`.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dusk {

class LoopbackServer {
 public:
  enum class Scheme { Http, Https };

  struct Reply {
    std::string body;
    int status = 200;
    std::string location;  // For a redirect.
    bool hang = false;     // Does not answer while the server lives.
  };

  struct Request {
    std::string method;
    std::string target;  // The path with its query.
    std::map<std::string, std::string> headers;
    std::string body;
  };

  explicit LoopbackServer(Scheme scheme = Scheme::Https);
  ~LoopbackServer();

  // A path without a reply answers 404.
  void Serve(const std::string& path, Reply reply);
  std::string Url(const std::string& path = "/") const;
  std::string CaFile() const;
  std::vector<Request> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace dusk
