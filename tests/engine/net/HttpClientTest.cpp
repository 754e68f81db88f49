/*
 * Drives HttpClient against a loopback TestHttpServer and checks results, limits, redirects,
 * cancelling and lifetime. Get() only starts a request; its callback runs from Poll(), so the
 * tests advance the client one short frame at a time until a result is stored or the frame limit
 * is reached. Most tests share a fixture that gives each of them a fresh log capture, server and
 * client. The lifetime tests make their own client because they control when it is destroyed.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "tests/engine/net/TestHttpServer.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

// The frames also outlast the fixture's 2500 ms total timeout, so a stuck request reports its own
// failure before the loop gives up.
constexpr int kMaxFrames = 3000;  // about 3 s of 1 ms frames: far above any local transfer

void NextFrame(HttpClient& client) {
  client.Poll();
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

class HttpClientTest : public ::testing::Test {
 protected:
  // Options() is static because it is called here before client_ exists.
  HttpClientTest() : client_(Options()) {}

  static HttpClientOptions Options() {
    HttpClientOptions options;
    // Both limits are far below the defaults of 10 s and 30 s, which would outlast kMaxFrames.
    options.connectTimeoutMs = 2000;
    options.totalTimeoutMs = 2500;
    return options;
  }

  // Polls frame by frame until the request's callback ran; nullopt if it never did.
  std::optional<HttpResult> Fetch(const std::string& url, HttpKind kind,
                                  const HttpRequestOptions& options = {}) {
    // Filled by the callback from inside Poll(), on this thread, so the loop can test it without a
    // lock.
    std::optional<HttpResult> result;
    client_.Get(
        url, kind, [&](HttpResult r) { result = std::move(r); }, options);
    for (int frame = 0; frame < kMaxFrames && !result; ++frame) NextFrame(client_);
    return result;
  }

  // Members are destroyed in reverse order: client_ goes first and drops its transfers while the
  // server still runs, and the log capture goes last.
  test::LogCapture log_;
  test::TestHttpServer server_;
  HttpClient client_;
};

TEST_F(HttpClientTest, DeliversTextAndBytes) {
  const auto text = Fetch(server_.Url("/text"), HttpKind::Text);
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->ok) << text->error;
  EXPECT_EQ(text->httpStatus, 200);
  EXPECT_EQ(text->text, "hello, skyramp\n");
  EXPECT_TRUE(text->bytes.empty());
  EXPECT_TRUE(text->error.empty());

  const auto bytes = Fetch(server_.Url("/bytes"), HttpKind::Bytes);
  ASSERT_TRUE(bytes);
  EXPECT_TRUE(bytes->ok) << bytes->error;
  // The server sends the values 0 to 255 in order, so each byte equals its index. Handling the
  // body as a C string would already stop at the first byte.
  ASSERT_EQ(bytes->bytes.size(), 256u);  // NUL bytes included
  for (std::size_t i = 0; i < bytes->bytes.size(); ++i) EXPECT_EQ(bytes->bytes[i], i);
  // Only the field that matches the requested kind is filled.
  EXPECT_TRUE(bytes->text.empty());
  EXPECT_EQ(client_.PendingCount(), 0u);
}

TEST_F(HttpClientTest, OutcomesByEndpoint) {
  struct Case {
    std::string path;
    HttpRequestOptions options;
    bool ok;
    long status;
    std::string error;  // exact when set; failures must always explain themselves
    std::size_t bodySize;
  };
  // In the option pairs the first number caps the body and the second limits the time. /size
  // announces its length, while /stream does not, so there the cap must be enforced by counting
  // what arrives. /slow reports status 0 because no status line came in time. /redirect/3 takes
  // three hops to the 6-byte "landed"; /redirect/4 would need a fourth and keeps the 302.
  const Case cases[] = {
      {"/missing", {}, false, 404, "HTTP 404", 0},
      {"/size/1024", {1024, 0}, true, 200, "", 1024},  // exactly at the cap
      {"/size/1025", {1024, 0}, false, 200, "response too large", 0},
      {"/stream/1024", {1024, 0}, true, 200, "", 1024},
      {"/stream/65536", {1024, 0}, false, 200, "response too large", 0},
      {"/slow", {0, 200}, false, 0, "", 0},
      {"/redirect/3", {}, true, 200, "", 6},
      {"/redirect/4", {}, false, 302, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const auto result = Fetch(server_.Url(c.path), HttpKind::Bytes, c.options);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ok, c.ok) << result->error;
    EXPECT_EQ(result->httpStatus, c.status);
    // Failures deliver no body: the 404 response carries "not found", yet 0 bytes are expected.
    EXPECT_EQ(result->bytes.size(), c.bodySize);
    EXPECT_EQ(result->error.empty(), c.ok) << result->error;
    // Rows with an empty error that fail, such as /redirect/4, only need some message; its wording
    // is left open.
    if (!c.error.empty()) {
      EXPECT_EQ(result->error, c.error);
    }
  }
}

TEST_F(HttpClientTest, RedirectsNeverLeaveHttp) {
  const std::string local = "127.0.0.1:" + std::to_string(server_.port());
  // curl's own default would follow ftp; gopher and file are refused either way.
  for (const std::string& target : {"ftp://" + local + "/file", "gopher://" + local + "/",
                                    std::string("file:///etc/hostname")}) {
    SCOPED_TRACE(target);
    // The server is shared by all targets, so only the difference counts. The ftp and gopher
    // targets name this same server, which makes a followed redirect show up as a second
    // connection. The file target opens none and is caught by the status and empty text instead.
    const int connectionsBefore = server_.ConnectionCount();
    const auto result = Fetch(server_.Url("/redirect-to?" + target), HttpKind::Text);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
    EXPECT_EQ(result->httpStatus, 302);
    EXPECT_FALSE(result->error.empty());
    EXPECT_TRUE(result->text.empty());
    EXPECT_EQ(server_.ConnectionCount() - connectionsBefore, 1) << "the target was contacted";
  }
}

TEST_F(HttpClientTest, DefaultCapIsFourMebibytes) {
  // 4u << 20 is 4194304 bytes. A body of exactly that size passes below, and one more byte fails,
  // even without an announced length.
  EXPECT_EQ(HttpClientOptions{}.maxBytes, 4u << 20);
  const auto under = Fetch(server_.Url("/size/" + std::to_string(4u << 20)), HttpKind::Bytes);
  ASSERT_TRUE(under);
  EXPECT_TRUE(under->ok) << under->error;
  const auto over = Fetch(server_.Url("/stream/" + std::to_string((4u << 20) + 1)), HttpKind::Text);
  ASSERT_TRUE(over);
  EXPECT_EQ(over->error, "response too large");
  EXPECT_TRUE(over->text.empty());
}

TEST_F(HttpClientTest, ClosedPortFails) {
  // Nothing listens on this port, so the connection is refused and no HTTP status is ever
  // received.
  const std::string url = "http://127.0.0.1:" + std::to_string(test::UnusedLoopbackPort()) + "/";
  const auto result = Fetch(url, HttpKind::Text);
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->ok);
  EXPECT_EQ(result->httpStatus, 0);
  EXPECT_FALSE(result->error.empty());
}

TEST_F(HttpClientTest, NonHttpUrlsAreRefusedOnTheNextPoll) {
  // Besides foreign schemes, the list has an empty string, URLs without a host and a path with a
  // space.
  const char* const urls[] = {"ftp://127.0.0.1/file",
                              "file:///etc/passwd",
                              "gopher://127.0.0.1/",
                              "javascript:alert(1)",
                              "",
                              "http://",
                              "http:///path",
                              "http://127.0.0.1/a b"};
  for (const char* url : urls) {
    SCOPED_TRACE(url);
    // The capture spans the whole test, so clearing it makes the count below apply to this URL
    // alone.
    log_.Clear();
    std::optional<HttpResult> result;
    client_.Get(url, HttpKind::Text, [&](HttpResult r) { result = std::move(r); });
    // The refusal is logged inside Get(), but the callback waits. Callers can therefore rely on
    // Get() returning before their callback runs, even on failure.
    EXPECT_FALSE(result) << "callbacks only run from Poll()";
    EXPECT_EQ(log_.CountContaining("HttpClient: refused URL"), 1);
    // One poll is enough, since a refused URL needs no network traffic.
    client_.Poll();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
    EXPECT_EQ(result->httpStatus, 0);
    EXPECT_FALSE(result->error.empty());
  }
}

TEST_F(HttpClientTest, SchemeIsCaseInsensitive) {
  // Built by hand because Url() writes the scheme in lower case.
  const std::string url = "HTTP://127.0.0.1:" + std::to_string(server_.port()) + "/text";
  const auto result = Fetch(url, HttpKind::Text);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->ok) << result->error;
}

TEST_F(HttpClientTest, CancelSuppressesTheCallback) {
  bool cancelledRan = false;
  HttpRequest cancelled =
      client_.Get(server_.Url("/text"), HttpKind::Text, [&](HttpResult) { cancelledRan = true; });
  EXPECT_TRUE(cancelled.IsPending());
  cancelled.Cancel();
  EXPECT_FALSE(cancelled.IsPending());
  cancelled.Cancel();  // twice is harmless

  // A twin request finishing proves the cancelled one had every chance to call back.
  const auto twin = Fetch(server_.Url("/text"), HttpKind::Text);
  ASSERT_TRUE(twin);
  EXPECT_TRUE(twin->ok);
  // Twenty more frames give a late callback time to show itself.
  for (int frame = 0; frame < 20; ++frame) NextFrame(client_);
  EXPECT_FALSE(cancelledRan);
  EXPECT_EQ(client_.PendingCount(), 0u);
}

TEST_F(HttpClientTest, CallbackMayCancelAnotherFinishedRequest) {
  // Refused URLs all finish on the same Poll, so the order is deterministic.
  std::vector<char> ran;
  // Declared before the first callback, which captures it by reference, and assigned only
  // afterwards. This works because no callback runs before Poll(), when the handle is already set.
  HttpRequest second;
  client_.Get("ftp://a", HttpKind::Text, [&](HttpResult) {
    ran.push_back('a');
    second.Cancel();
  });
  second = client_.Get("ftp://b", HttpKind::Text, [&](HttpResult) { ran.push_back('b'); });
  client_.Get("ftp://c", HttpKind::Text, [&](HttpResult) { ran.push_back('c'); });
  // All three requests are finished when 'a' runs, so cancelling 'b' has to remove a callback that
  // is already due, without losing 'c' behind it.
  client_.Poll();
  // Shows that 'b' is dropped, not merely postponed to the next poll.
  client_.Poll();
  EXPECT_EQ(ran, (std::vector<char>{'a', 'c'}));
}

TEST_F(HttpClientTest, CallbackMayStartTheNextDownload) {
  std::optional<HttpResult> picture;
  bool descriptorOk = false;
  client_.Get(server_.Url("/text"), HttpKind::Text, [&](HttpResult r) {
    descriptorOk = r.ok;
    // Get() is called while Poll() is still running the outer callback, so the client must accept
    // new requests at that point. Only the inner callback sets picture, which ends the loop below.
    client_.Get(server_.Url("/bytes"), HttpKind::Bytes, [&](HttpResult p) { picture = p; });
  });
  for (int frame = 0; frame < kMaxFrames && !picture; ++frame) NextFrame(client_);
  EXPECT_TRUE(descriptorOk);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->bytes.size(), 256u);
}

TEST(HttpClientLifetime, NoCallbackAfterDestruction) {
  test::TestHttpServer server;
  bool ran = false;
  // Declared outside the block so that the handle outlives the client it came from.
  HttpRequest request;
  {
    HttpClient client;
    request = client.Get(server.Url("/slow"), HttpKind::Text, [&](HttpResult) { ran = true; });
    // The server counts a request before answering it, and /slow holds its answer back for 10 s,
    // so a count of 1 means the transfer is really in flight.
    for (int frame = 0; frame < kMaxFrames && server.RequestCount("/slow") == 0; ++frame) {
      NextFrame(client);
    }
    ASSERT_EQ(server.RequestCount("/slow"), 1);
    // Destroyed with one transfer in flight and one callback queued for the next Poll().
    client.Get("ftp://refused", HttpKind::Text, [&](HttpResult) { ran = true; });
  }
  EXPECT_FALSE(ran);
  EXPECT_FALSE(request.IsPending());
  request.Cancel();  // the client is gone: a no-op, not a crash
}

TEST(HttpClientLifetime, CallbackMayDestroyTheClient) {
  auto client = std::make_unique<HttpClient>();
  std::vector<char> ran;
  client->Get("ftp://a", HttpKind::Text, [&](HttpResult) {
    ran.push_back('a');
    // Destroys the client in the middle of its own Poll(). After this callback returns, Poll()
    // must not touch the client's members or go on to 'b'.
    client.reset();
  });
  HttpRequest second =
      client->Get("ftp://b", HttpKind::Text, [&](HttpResult) { ran.push_back('b'); });
  client->Poll();
  EXPECT_EQ(client, nullptr);
  EXPECT_EQ(ran, std::vector<char>{'a'});
  // A handle stays usable after its client is gone and reports nothing pending.
  EXPECT_FALSE(second.IsPending());
}

TEST(HttpClientLifetime, SharedClientIsOneInstance) {
  // Compares addresses: both calls must return the same object, not equal copies.
  EXPECT_EQ(&HttpClient::Shared(), &HttpClient::Shared());
  EXPECT_EQ(HttpClient::Shared().options().maxRedirects, 3);
  EXPECT_EQ(HttpClient::Shared().options().connectTimeoutMs, 10'000);
  EXPECT_EQ(HttpClient::Shared().options().totalTimeoutMs, 30'000);
}

}  // namespace
}  // namespace engine
