/*
 * Runs an httplib server on a thread of its own and answers from a table of set replies. The
 * constructor binds a free port, builds the origin from it and returns once the server is running,
 * so a URL can be used at once. From then on the test's thread calls `Serve` and `Requests` while
 * `Answer` runs on the server's threads, so one mutex guards the replies, the recorded requests
 * and the stop flag.
 */
#include "support/loopback_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "support/temp_dir.h"

namespace dusk {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr long kValidSeconds = 3600;

// The certificate names itself as issuer and is signed with its own key, so the file written here
// can serve a client as its CA file. OpenSSL counts its own references to the certificate and the
// key, so both may be released on return.
std::unique_ptr<httplib::Server> MakeSelfSignedServer(const std::string& certificatePath) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> owner(X509_new(), X509_free);
  X509* certificate = owner.get();
  X509_set_version(certificate, X509_VERSION_3);
  X509_gmtime_adj(X509_getm_notBefore(certificate), -kValidSeconds);
  X509_gmtime_adj(X509_getm_notAfter(certificate), kValidSeconds);
  X509_set_pubkey(certificate, key.get());
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  // A client that connects by address looks for it among the IP entries of the alternative names,
  // so the common name alone would not do. The certificate takes a copy of the extension, hence
  // the free below.
  X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
  X509_add_ext(certificate, address, -1);
  X509_EXTENSION_free(address);
  // The signature covers all fields set above, so signing comes last.
  X509_sign(certificate, key.get(), EVP_sha256());

  const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(certificatePath.c_str(), "w"), BIO_free);
  PEM_write_bio_X509(file.get(), certificate);
  return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

}  // namespace

struct LoopbackServer::State {
  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Recorded before a reply is chosen, so a request that hangs or gets a 404 is listed too. Of a
    // header sent twice, one value is kept.
    requests.push_back(
        {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
    // Looked up without the query: "/a?b=1" gets the reply for "/a". It is a copy, as `Serve` may
    // replace the entry while a hanging answer waits.
    const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
    // The wait gives up the mutex, so other requests go on meanwhile, and returns at once if the
    // server is already stopping.
    if (reply.hang) stopped.wait(lock, [this] { return stopping; });
    response.status = reply.status;
    response.body = reply.body;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
  }

  TempDir folder;
  std::unique_ptr<httplib::Server> server;
  std::string origin;
  std::thread thread;

  std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  std::map<std::string, Reply> replies;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Scheme scheme) : state_(std::make_unique<State>()) {
  const bool secure = scheme == Scheme::Https;
  state_->server = secure ? MakeSelfSignedServer(CaFile()) : std::make_unique<httplib::Server>();
  httplib::Server& server = *state_->server;
  const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
    state_->Answer(request, response);
  };
  server.Get(".*", answer).Post(".*", answer);
  // An idle connection would hold up the end of the test.
  server.set_keep_alive_max_count(1);
  state_->origin = std::string(secure ? "https://" : "http://") + kHost + ':';
  state_->origin += std::to_string(server.bind_to_any_port(kHost));
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

// Hanging answers are woken before the server stops. Otherwise their threads would never finish,
// and the join would wait for them forever.
LoopbackServer::~LoopbackServer() {
  {
    const std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  state_->stopped.notify_all();
  state_->server->stop();
  state_->thread.join();
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
  const std::lock_guard lock(state_->mutex);
  state_->replies[path] = std::move(reply);
}

std::string LoopbackServer::Url(const std::string& path) const { return state_->origin + path; }
std::string LoopbackServer::CaFile() const { return state_->folder.Path("ca.pem"); }

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

}  // namespace dusk
