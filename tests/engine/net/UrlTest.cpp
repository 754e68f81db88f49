/*
 * Runs tables of inputs through UrlEncode, IsHttpUrl and UrlForLog and compares each result with
 * the expected value. The rows share no state, so they can be added or reordered freely, and
 * SCOPED_TRACE names the input of a failing row.
 */
#include "engine/net/Url.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Url, EncodeKeepsOnlyUnreserved) {
  struct Case {
    // A std::string rather than a C string, because one input starts with a zero byte and would
    // otherwise read as empty.
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"com.example.game", "com.example.game"},
      {"a b", "a%20b"},
      {"a+b=c&d", "a%2Bb%3Dc%26d"},
      {"/?#[]@!$'()*,;:", "%2F%3F%23%5B%5D%40%21%24%27%28%29%2A%2C%3B%3A"},
      {"100%", "100%25"},
      {"caf\xc3\xa9", "caf%C3%A9"},  // UTF-8 bytes, upper-case hex
      {std::string("\0\x01\x7f\xff", 4), "%00%01%7F%FF"},
      {"\"<>\\^`{|}", "%22%3C%3E%5C%5E%60%7B%7C%7D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(UrlEncode(c.in), c.out);
  }
}

TEST(Url, IsHttpUrl) {
  struct Case {
    const char* url;
    bool http;
  };
  // Scheme case does not matter, but the host must not be empty: a port alone (":80") or a user
  // alone ("user@") is not enough. Spaces and newlines are refused wherever these rows put them.
  const Case cases[] = {
      {"http://example.com", true},
      {"https://example.com/path?q=1#f", true},
      {"HTTPS://Example.com", true},
      {"http://127.0.0.1:8080/x", true},
      {"http://user:pw@host/", true},
      {"http://[::1]:80/", true},
      {"ftp://example.com", false},
      {"file:///etc/passwd", false},
      {"httpx://example.com", false},
      {"http:/example.com", false},
      {"http://", false},
      {"http:///path", false},
      {"http://:80/", false},
      {"http://user@/", false},
      {"http://exa mple.com", false},
      {"http://example.com/\n", false},
      {" http://example.com", false},
      {"", false},
      {"example.com", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(IsHttpUrl(c.url), c.http);
  }
}

TEST(Url, ForLogDropsSecretsAndControlCharacters) {
  struct Case {
    std::string in;
    std::string out;
  };
  // The last row pins the length cap: 300 characters come back as the first 200 plus three dots.
  const Case cases[] = {
      {"https://host/path?token=secret#frag", "https://host/path"},
      {"https://user:pw@host/p", "https://host/p"},
      {"ftp://host/a\nb", "ftp://host/a?b"},
      {"no scheme@host", "no scheme@host"},
      {std::string(300, 'a'), std::string(200, 'a') + "..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(UrlForLog(c.in), c.out);
  }
}

}  // namespace
}  // namespace engine
