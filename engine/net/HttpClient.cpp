/*
 * Runs HTTP downloads on one curl multi handle, driven entirely by Poll(). Start() gives each
 * request an id and a heap-allocated HttpTransfer, which curl fills through Write(). When curl
 * reports the end, Complete() settles the result and the id joins a ready list, as do requests
 * that failed at setup. Poll() then delivers ready results in id order. The client owns the state
 * through a shared_ptr and request handles hold weak ones, so a handle can outlive its client. The
 * state has no locking, so calls must come from one thread.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/net/Url.h"

namespace engine {
namespace {

constexpr const char* kTooLarge = "response too large";

void InitCurlOnce() {
  // A function-local static is initialised once even with several threads, so curl's global setup
  // runs before the first multi handle and is not repeated. A failure is logged but not retried.
  static const bool initialised = [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      Debug::LogError("HttpClient: curl_global_init failed");
    }
    return true;
  }();
  (void)initialised;
}

// Restricts a handle to http and https, for the first request and every redirect.
bool RestrictProtocols(CURL* easy) {
#if LIBCURL_VERSION_NUM >= 0x075500
  return curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
#else
  const long allowed = CURLPROTO_HTTP | CURLPROTO_HTTPS;
  return curl_easy_setopt(easy, CURLOPT_PROTOCOLS, allowed) == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS, allowed) == CURLE_OK;
#endif
}

// One download: its curl handle, its callback and the body so far. curl keeps raw pointers to this
// object and to errorBuffer, so it must stay at one address while the handle lives; that is why it
// is not copyable.
struct HttpTransfer {
  HttpTransfer(CURLM* multiHandle, std::uint64_t requestId, HttpKind k, HttpClient::Callback cb,
               std::size_t cap)
      : multi(multiHandle), id(requestId), kind(k), callback(std::move(cb)), maxBytes(cap) {}
  ~HttpTransfer() { ReleaseHandle(); }
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  void ReleaseHandle() {
    if (easy == nullptr) return;
    // An easy handle must leave the multi handle before it is cleaned up. Clearing the pointer
    // afterwards makes a second call, such as the one from the destructor, do nothing.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    easy = nullptr;
  }

  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto& self = *static_cast<HttpTransfer*>(user);
    const std::size_t length = size * count;
    // Any return other than `length` makes curl abort the transfer.
    if (length > self.maxBytes - self.received) {
      self.tooLarge = true;
      return 0;
    }
    self.received += length;
    if (self.kind == HttpKind::Text) {
      self.result.text.append(data, length);
    } else {
      self.result.bytes.insert(self.result.bytes.end(), data, data + length);
    }
    return length;
  }

  CURLM* multi;
  std::uint64_t id;
  HttpKind kind;
  HttpClient::Callback callback;
  std::size_t maxBytes;
  std::size_t received = 0;
  bool tooLarge = false;
  CURL* easy = nullptr;
  HttpResult result;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

}  // namespace

/// Shared between the client and its request handles so that a handle outliving the client
/// (or a callback destroying the client) stays safe.
class HttpClientState {
 public:
  explicit HttpClientState(const HttpClientOptions& options) : options_(options) {
    InitCurlOnce();
    multi_ = curl_multi_init();
    if (multi_ == nullptr) Debug::LogError("HttpClient: curl_multi_init failed");
  }
  ~HttpClientState() { Close(); }
  HttpClientState(const HttpClientState&) = delete;
  HttpClientState& operator=(const HttpClientState&) = delete;

  void Close() {
    // Set first so that a Poll() still on the stack, whose callback destroyed the client, stops at
    // its next check. Calling Close() again is harmless, since by then the containers are empty
    // and multi_ is null.
    closed_ = true;
    ready_.clear();
    transfers_.clear();  // removes every easy handle from the multi handle
    if (multi_ != nullptr) curl_multi_cleanup(multi_);
    multi_ = nullptr;
  }

  std::uint64_t Start(std::string_view url, HttpKind kind, HttpClient::Callback callback,
                      const HttpRequestOptions& request) {
    const std::uint64_t id = nextId_++;
    const std::size_t cap = request.maxBytes > 0 ? request.maxBytes : options_.maxBytes;
    auto transfer = std::make_unique<HttpTransfer>(multi_, id, kind, std::move(callback), cap);
    if (!IsHttpUrl(url)) {
      Debug::LogWarning("HttpClient: refused URL (only http and https are allowed): " +
                        UrlForLog(url));
      transfer->result.error = "unsupported URL: only http and https are allowed";
      // The callback is not run here: the id is queued and the transfer stored below, so a refused
      // request reports through Poll() like any other.
      Ready(id);
    } else if (std::string error = Configure(*transfer, url, request); !error.empty()) {
      Debug::LogError("HttpClient: " + error);
      transfer->ReleaseHandle();
      transfer->result.error = std::move(error);
      Ready(id);
    }
    transfers_.emplace(id, std::move(transfer));
    return id;
  }

  void Cancel(std::uint64_t id) {
    // Erasing destroys the transfer, which takes its handle out of curl and so stops the download.
    // An id already waiting in a ready list is skipped when Poll() fails to find it.
    if (!closed_) transfers_.erase(id);
  }

  bool IsPending(std::uint64_t id) const { return !closed_ && transfers_.count(id) != 0; }
  std::size_t PendingCount() const { return transfers_.size(); }
  const HttpClientOptions& options() const { return options_; }

  void Poll() {
    if (closed_) return;
    if (multi_ != nullptr) Perform();

    std::vector<std::uint64_t> ready;
    // Callbacks may add to ready_ or call Poll() again, so this loop works on its own list. A
    // request refused inside a callback waits for a later Poll().
    ready.swap(ready_);
    // curl reports in order of completion; ids grow with each start, so sorting restores start
    // order.
    std::sort(ready.begin(), ready.end());
    for (const std::uint64_t id : ready) {
      // An earlier callback may have cancelled this one, or destroyed the client.
      if (closed_) return;
      const auto it = transfers_.find(id);
      if (it == transfers_.end()) continue;
      // Taken out of the map before the callback runs, so the request no longer counts as pending
      // and a Cancel() or Close() from inside the callback cannot destroy the transfer in use.
      std::unique_ptr<HttpTransfer> transfer = std::move(it->second);
      transfers_.erase(it);
      if (transfer->callback) transfer->callback(std::move(transfer->result));
    }
  }

 private:
  void Ready(std::uint64_t id) { ready_.push_back(id); }

  void Perform() {
    int running = 0;
    curl_multi_perform(multi_, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      HttpTransfer* transfer = nullptr;
      // Gets back the transfer pointer that Configure() stored with CURLOPT_PRIVATE.
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      if (transfer == nullptr) continue;
      // The result code is passed by value because Complete() removes the easy handle, after which
      // curl's message is no longer valid.
      Complete(*transfer, message->data.result);
      Ready(transfer->id);
    }
  }

  // Returns an error text when the handle could not be set up safely.
  std::string Configure(HttpTransfer& transfer, std::string_view url,
                        const HttpRequestOptions& request) {
    if (multi_ == nullptr) return "no curl multi handle";
    CURL* easy = curl_easy_init();
    if (easy == nullptr) return "curl_easy_init failed";
    // Stored at once so that each failure return below leaves the handle where ReleaseHandle() can
    // free it.
    transfer.easy = easy;
    const long totalTimeout =
        request.totalTimeoutMs > 0 ? request.totalTimeoutMs : options_.totalTimeoutMs;
    // A string_view need not end in a null character, which curl expects; curl copies the URL, so
    // this local may go afterwards.
    const std::string urlText(url);
    // The chain stops at the first option that fails, and the request is then given up instead of
    // running without one of its limits.
    bool set = RestrictProtocols(easy);
    set = set && curl_easy_setopt(easy, CURLOPT_URL, urlText.c_str()) == CURLE_OK;
    set = set && curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options_.maxRedirects) == CURLE_OK;
    set = set && curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
    set = set &&
          curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs) == CURLE_OK;
    set = set && curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, totalTimeout) == CURLE_OK;
    // Lets curl refuse early when Content-Length already exceeds the cap.
    const auto fileSizeCap = static_cast<curl_off_t>(
        std::min<std::size_t>(transfer.maxBytes, std::numeric_limits<curl_off_t>::max()));
    set = set && curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, fileSizeCap) == CURLE_OK;
    if (!set) return "could not apply the safety options to a request";
    // Signals would interrupt the game's main loop; the threaded resolver does not need them.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "skyramp");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    // Only registers the handle; the transfer makes progress once Poll() calls Perform().
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) return "curl_multi_add_handle failed";
    return {};
  }

  static void Complete(HttpTransfer& transfer, CURLcode code) {
    HttpResult& result = transfer.result;
    // Must be read before ReleaseHandle() below frees the handle.
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &result.httpStatus);
    // Tested first because an abort from Write() reaches here as a general write error, which
    // would hide the real reason.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      result.error = kTooLarge;
    } else if (code != CURLE_OK) {
      result.error =
          transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(code);
    } else if (result.httpStatus < 200 || result.httpStatus > 299) {
      // curl reports a finished exchange as CURLE_OK whatever the status.
      result.error = "HTTP " + std::to_string(result.httpStatus);
    } else {
      result.ok = true;
    }
    if (!result.ok) {
      // A failed transfer may have collected part of a body or a server's error page; callers get
      // neither.
      result.text.clear();
      result.bytes.clear();
    }
    // Delivery happens later, and a callback may close the multi handle, so the transfer must hold
    // no curl handle by then.
    transfer.ReleaseHandle();
  }

  HttpClientOptions options_;
  CURLM* multi_ = nullptr;
  bool closed_ = false;
  // Starts at 1 so that the id 0 of a default HttpRequest matches no transfer.
  std::uint64_t nextId_ = 1;
  std::map<std::uint64_t, std::unique_ptr<HttpTransfer>> transfers_;
  // Ids that are finished but not yet delivered; their transfers stay in transfers_ until then.
  std::vector<std::uint64_t> ready_;
};

void HttpRequest::Cancel() {
  // The lock fails once the state is gone, which turns the call into a no-op.
  if (const auto state = state_.lock()) state->Cancel(id_);
}

bool HttpRequest::IsPending() const {
  const auto state = state_.lock();
  return state && state->IsPending(id_);
}

HttpClient::HttpClient() : HttpClient(HttpClientOptions{}) {}

HttpClient::HttpClient(const HttpClientOptions& options)
    : state_(std::make_shared<HttpClientState>(options)) {}

HttpClient::~HttpClient() {
  // Closed explicitly because a running Poll() may still share the state, and pending callbacks
  // must be dropped now, not when the last reference goes.
  state_->Close();
}

HttpClient& HttpClient::Shared() {
  static HttpClient client;
  return client;
}

HttpRequest HttpClient::Get(std::string_view url, Kind kind, Callback callback) {
  return Get(url, kind, std::move(callback), HttpRequestOptions{});
}

HttpRequest HttpClient::Get(std::string_view url, Kind kind, Callback callback,
                            const HttpRequestOptions& options) {
  const std::uint64_t id = state_->Start(url, kind, std::move(callback), options);
  return HttpRequest(state_, id);
}

void HttpClient::Poll() {
  // Holds the state so that a callback destroying this client leaves Poll() on valid memory.
  const std::shared_ptr<HttpClientState> state = state_;
  state->Poll();
}

std::size_t HttpClient::PendingCount() const {
  // Includes downloads that have finished but whose callback has not yet been reached.
  return state_->PendingCount();
}

const HttpClientOptions& HttpClient::options() const {
  return state_->options();
}

}  // namespace engine
