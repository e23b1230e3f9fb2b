// libcurl runs on a thread of its own: reading the certificate authorities and a TLS handshake each take several
// frames' worth of computing, even though neither waits for the network.
#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "engine/net/http.h"

namespace dusk {
namespace {

constexpr long kMaxRedirects = 5;
// The longest sleep between rounds of the network thread; Wake cuts it short.
constexpr int kIdleWaitMs = 1000;
constexpr const char* kProtocols = "http,https";

// A line break would end a header early and begin another, so Prepare refuses such a request.
bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// One request as libcurl sees it. The network thread reads the exchange's request and never touches its response.
class Transfer {
 public:
  explicit Transfer(std::shared_ptr<HttpExchange> exchange) : exchange_(std::move(exchange)) {}
  // The handle goes before the header list it points to. Both calls accept null, which covers a
  // transfer that was never prepared. A handle still in the multi handle has to be removed from it
  // first.
  ~Transfer() {
    curl_easy_cleanup(handle_);
    curl_slist_free_all(headers_);
  }
  // libcurl holds this object's address as its write target, so a transfer must stay where it is;
  // it changes hands by unique_ptr.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // Null when the request is malformed.
  CURL* Prepare(const std::string& caFile) {
    const HttpRequest& request = exchange_->request;
    const bool isHttps = curl_strnequal(request.url.c_str(), "https://", 8);
    if (!isHttps && !curl_strnequal(request.url.c_str(), "http://", 7)) return nullptr;
    for (const auto& [name, value] : request.headers) {
      if (HasLineBreak(name) || HasLineBreak(value)) return nullptr;
      headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
    }
    if (request.chunked) headers_ = curl_slist_append(headers_, "Transfer-Encoding: chunked");
    // A header without a value tells libcurl to leave it out, so a larger post does not pause for
    // a "100 Continue".
    headers_ = curl_slist_append(headers_, "Expect:");

    handle_ = curl_easy_init();
    curl_easy_setopt(handle_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, kProtocols);
    // A request that began on https may only be redirected to https.
    curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, isHttps ? "https" : kProtocols);
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps libcurl from using signals for timeouts, which does not go together with several
    // threads.
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    // libcurl reads 0 as no timeout, so 0.0004 seconds, cut to 0 ms, is raised to 1.
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    if (!caFile.empty()) {
      curl_easy_setopt(handle_, CURLOPT_CAINFO, caFile.c_str());
      // Keeps the default certificate directory from being consulted beside the given file.
      curl_easy_setopt(handle_, CURLOPT_CAPATH, nullptr);
    }
    if (request.method == HttpRequest::Method::Post) {
      // The explicit size lets a body contain zero bytes. libcurl does not copy the body, so it
      // has to stay unchanged in the exchange until the transfer has ended.
      curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, request.body.data());
    }
    return handle_;
  }

  void End(CURLcode result) {
    if (result != CURLE_OK) {
      // Replaces the whole response, so a partly received body is dropped. The write error stands
      // for Receive turning down more bytes.
      response_ = {.error = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result)};
      return;
    }
    // An HTTP failure such as 404 still counts as CURLE_OK and shows only in the status.
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
  }

  // On the main thread.
  void Deliver() {
    exchange_->response = std::move(response_);
    exchange_->done = true;
  }

 private:
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Returning less than was offered makes libcurl abort. With a limit of 1000 and 900 bytes
    // stored, 100 more fit and 101 end the transfer.
    if (transfer.response_.body.size() + count > transfer.exchange_->request.maxResponseBytes) return 0;
    transfer.response_.body.append(bytes, count);
    return count;
  }

  std::shared_ptr<HttpExchange> exchange_;
  HttpResponse response_;
  CURL* handle_ = nullptr;
  curl_slist* headers_ = nullptr;
};

// Hands transfers from one thread to the other.
class Mailbox {
 public:
  void Put(std::unique_ptr<Transfer> transfer) {
    const std::lock_guard lock(mutex_);
    transfers_.push_back(std::move(transfer));
  }

  std::vector<std::unique_ptr<Transfer>> TakeAll() {
    const std::lock_guard lock(mutex_);
    // Empties the box under the lock, so the caller can work through the transfers without holding
    // it.
    return std::exchange(transfers_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

// A transfer is owned by one place at a time: waiting_, then running_, then ended_, from where
// Poll delivers it. Only the two mailboxes and the atomics are shared while the thread runs.
class CurlTransport final : public HttpTransport {
 public:
  explicit CurlTransport(std::string caFile) : caFile_(std::move(caFile)) {}

  ~CurlTransport() override {
    if (!thread_.joinable()) return;
    // The flag is set before the wake-up, or the thread could check it too early and sleep again.
    // The multi handle is freed only after the join, since the thread uses it to the end.
    stopping_ = true;
    Wake();
    thread_.join();
    curl_multi_cleanup(multi_);
  }

  void Start(std::shared_ptr<HttpExchange> exchange) override {
    // Queued before the thread starts or wakes, so its next round finds the transfer.
    waiting_.Put(std::make_unique<Transfer>(std::move(exchange)));
    if (!thread_.joinable()) thread_ = std::thread([this] { Serve(); });
    Wake();
  }

  void Poll() override {
    for (const auto& transfer : ended_.TakeAll()) transfer->Deliver();
  }

 private:
  void Wake() {
    // Null until Serve has made the handle; no wake-up is needed then, because Serve looks into
    // waiting_ before its first sleep.
    if (CURLM* multi = multi_) curl_multi_wakeup(multi);
  }

  void Serve() {
    // A static local, so several transports in one process initialise libcurl once.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    while (!stopping_) {
      StartWaiting();
      int count = 0;
      curl_multi_perform(multi_, &count);
      CollectEnded();
      // A wake-up that arrives between two polls is remembered and makes the next one return at
      // once.
      curl_multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
    }
    for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_, handle);
  }

  void StartWaiting() {
    for (auto& transfer : waiting_.TakeAll()) {
      if (CURL* handle = transfer->Prepare(caFile_)) {
        curl_multi_add_handle(multi_, handle);
        running_.emplace(handle, std::move(transfer));
      } else {
        // A refused request takes the same way back as a finished one, so its exchange is also
        // completed in Poll.
        transfer->End(CURLE_URL_MALFORMAT);
        ended_.Put(std::move(transfer));
      }
    }
  }

  void CollectEnded() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      auto entry = running_.extract(message->easy_handle);
      // The result is read first, because removing the handle invalidates the message.
      entry.mapped()->End(message->data.result);
      // Has to happen before the transfer is put in ended_: from then on the main thread may
      // destroy it together with its handle.
      curl_multi_remove_handle(multi_, entry.key());
      ended_.Put(std::move(entry.mapped()));
    }
  }

  const std::string caFile_;
  Mailbox waiting_;
  Mailbox ended_;
  std::map<CURL*, std::unique_ptr<Transfer>> running_;  // The network thread's own.
  std::atomic<CURLM*> multi_ = nullptr;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace

std::unique_ptr<HttpTransport> MakeCurlTransport(std::string caFile) {
  return std::make_unique<CurlTransport>(std::move(caFile));
}

}  // namespace dusk
