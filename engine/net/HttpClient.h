#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// What a download hands back: text or raw bytes.
enum class HttpKind { Text, Bytes };

/// The outcome of one download. On failure the body is empty and `error` says why.
struct HttpResult {
  bool ok = false;
  /// Last HTTP status received (0 when no response arrived). Non-2xx is a failure.
  long httpStatus = 0;
  std::string text;                 ///< body of a Text request
  std::vector<std::uint8_t> bytes;  ///< body of a Bytes request
  std::string error;                ///< empty when ok; "response too large" past the size cap
};

/// Limits applied to every request of a client.
struct HttpClientOptions {
  long connectTimeoutMs = 10'000;
  long totalTimeoutMs = 30'000;
  long maxRedirects = 3;
  std::size_t maxBytes = 4u << 20;  ///< body size cap, 4 MiB
};

/// Per-request overrides; 0 keeps the client's value.
struct HttpRequestOptions {
  std::size_t maxBytes = 0;
  long totalTimeoutMs = 0;
};

class HttpClientState;

/// Handle to one download. Copyable; stays valid (and harmless) after the download ends or the
/// client is destroyed. Dropping it does not cancel.
class HttpRequest {
 public:
  HttpRequest() = default;

  /// Stops the download; its callback will never run. No effect once the callback has run.
  void Cancel();
  /// True while the callback is still to come.
  bool IsPending() const;

 private:
  friend class HttpClient;
  HttpRequest(std::weak_ptr<HttpClientState> state, std::uint64_t id)
      : state_(std::move(state)), id_(id) {}

  std::weak_ptr<HttpClientState> state_;
  std::uint64_t id_ = 0;
};

/// Non-blocking HTTP(S) GET over libcurl's multi interface. Nothing happens between calls to
/// Poll(), which the owner calls once per frame on the main thread; every callback runs from
/// inside Poll(), never from Get() and never after Cancel() or the client's destruction.
/// Only http and https are allowed, also for redirects.
class HttpClient {
 public:
  using Kind = HttpKind;
  using Result = HttpResult;
  using Request = HttpRequest;
  using Callback = std::function<void(HttpResult)>;

  HttpClient();
  explicit HttpClient(const HttpClientOptions& options);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  /// The process-wide client, created on first use, for code that has no owner to ask.
  static HttpClient& Shared();

  /// Starts a download. A URL that is not http/https is refused with a log line; its callback
  /// reports the error on the next Poll().
  Request Get(std::string_view url, Kind kind, Callback callback);
  Request Get(std::string_view url, Kind kind, Callback callback,
              const HttpRequestOptions& options);

  /// Advances every transfer and runs the callbacks of those that finished, in start order.
  /// Callbacks may start, cancel or poll other requests.
  void Poll();

  /// Requests whose callback is still to come.
  std::size_t PendingCount() const;

  const HttpClientOptions& options() const;

 private:
  std::shared_ptr<HttpClientState> state_;
};

}  // namespace engine
